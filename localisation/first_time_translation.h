#pragma once
// The first-run language screen: shown on the very first start with the device's language
// already chosen; each language button stores its choice at once and shows the screen's
// title and OK in that language; OK confirms (`onLanguageChoosen`).
#include <string>
#include <vector>

#include "localisation/languages.h"
#include "platform/core/runtime.h"

namespace tw {

class Button;
class Text;

struct LanguageChoosen {
    std::string wichOne;
};

class FirstTimeTranslation : public ComponentOf<FirstTimeTranslation> {
public:
    static constexpr const char* kTypeName = "FirstTimeTranslation";

    static void RegisterOperations(OperationRegistry& r);
    void Awake() override;
    void Fields(FieldVisitor& f) override;

    void SetEnglish() { Select(Languages::english); }
    void SetPortuguese() { Select(Languages::portuguese); }
    void SetSpanish() { Select(Languages::spanish); }
    void SetItalian() { Select(Languages::italian); }
    void SetJapanese() { Select(Languages::japanese); }
    void SetKorean() { Select(Languages::korean); }
    void SetSelectedLanguage();

    Ref<Text> titleText;
    Ref<Text> okText;
    Ref<Button> okButton;
    Ref<SceneObject> languageSelectScreen;
    std::string playerPrefsWichLanguage = kChosenLanguageKey;
    // One mark per language, in the enumeration's order: shown on the chosen one.
    std::vector<Ref<SceneObject>> selectedMarks;
    Event<LanguageChoosen> onLanguageChoosen;

private:
    void Select(Languages language);
};

// The language the first-run screen starts with for the device's system language.
Languages PreselectedLanguage(Application& app);

}  // namespace tw
