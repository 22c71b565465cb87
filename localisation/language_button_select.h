#pragma once
// A language button of the settings window: switches the game to its language, and shows its
// mark while its language is the one applied.
#include "localisation/languages.h"
#include "platform/core/runtime.h"

namespace tw {

class TranslationHandler;

class LanguageButtonSelect : public ComponentOf<LanguageButtonSelect> {
public:
    static constexpr const char* kTypeName = "LanguageButtonSelect";

    static void RegisterOperations(OperationRegistry& r) {
        r.Add("ChangeDaLanguage", &LanguageButtonSelect::ChangeDaLanguage);
    }
    void Start() override;
    void Fields(FieldVisitor& f) override;

    void ChangeDaLanguage();

    Languages languages = Languages::english;
    Ref<TranslationHandler> translationHandler;
    Ref<SceneObject> selectedMark;

private:
    void ShowMark();
};

}  // namespace tw
