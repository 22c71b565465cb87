/*
 * Connects one settings button to the translation handler in both directions: a press asks the
 * handler for this button's language, and the handler's change event makes the button recheck its
 * mark. The button keeps no selected state of its own.
 */
#include "localisation/language_button_select.h"

#include <string>

#include "localisation/translation_handler.h"

namespace tw {

void LanguageButtonSelect::Fields(FieldVisitor& f) {
    f.Computed("languages", std::string(LanguageName(languages)));
    TW_FIELDS(f, translationHandler, selectedMark);
}

void LanguageButtonSelect::Start() {
    translationHandler = FindTranslationHandler(app());
    if (!translationHandler) return;
    translationHandler->onLanguageChange.Subscribe(*this, [this](Component*, const LanguageChange&) { ShowMark(); });
    // The event only reports later changes, so the current state is shown once here.
    ShowMark();
}

void LanguageButtonSelect::ShowMark() {
    if (selectedMark)
        selectedMark->SetActive(translationHandler && translationHandler->applied() &&
                                translationHandler->current() == languages);
}

void LanguageButtonSelect::ChangeDaLanguage() {
    // A press may come before Start has found a handler, so the lookup is repeated here.
    if (!translationHandler) translationHandler = FindTranslationHandler(app());
    if (translationHandler) translationHandler->ChangeChoosenLanguage(std::string(LanguageName(languages)));
}

}  // namespace tw
