#include "localisation/language_button_select.h"

#include <string>

#include "localisation/translation_handler.h"

namespace tw {

void LanguageButtonSelect::Fields(FieldVisitor& f) {
    f.Computed("languages", std::string(LanguageName(languages)));
    f("translationHandler", translationHandler);
}

void LanguageButtonSelect::Start() { translationHandler = FindTranslationHandler(app()); }

void LanguageButtonSelect::ChangeDaLanguage() {
    if (!translationHandler) translationHandler = FindTranslationHandler(app());
    if (translationHandler) translationHandler->ChangeChoosenLanguage(std::string(LanguageName(languages)));
}

}  // namespace tw
