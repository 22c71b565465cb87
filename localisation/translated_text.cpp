/*
 * Keeps one label in step with the applied language. Start fills in references that are not set
 * and subscribes; from then on each language change runs Refresh, which asks the handler for the
 * key's text and writes it.
 */
#include "localisation/translated_text.h"

#include "localisation/translation_handler.h"
#include "platform/ui/text.h"

namespace tw {

void TranslatedText::Fields(FieldVisitor& f) {
    TW_FIELDS(f, key, label, translationHandler);
}

void TranslatedText::Start() {
    if (!label) label = GetComponent<Text>();
    if (!translationHandler) translationHandler = FindTranslationHandler(app());
    if (!translationHandler) return;
    translationHandler->onLanguageChange.Subscribe(*this, [this](Component*, const LanguageChange&) { Refresh(); });
    // A language applied before this label started may already have raised its event, so the label
    // catches up here.
    if (translationHandler->applied()) Refresh();
}

void TranslatedText::Refresh() {
    if (!translationHandler || !label) return;
    if (const std::optional<std::string> text = translationHandler->DisplayText(key)) label->text = *text;
}

}  // namespace tw
