#pragma once
// The four-page tutorial: shown until the player has turned its first page ("SawTutorial"),
// paged with an advance and a return button, the current page's number in white.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "localisation/translation_handler.h"
#include "platform/core/runtime.h"

namespace tw {

class Button;
class Text;

class TutorialWindow : public ComponentOf<TutorialWindow> {
public:
    static constexpr const char* kTypeName = "TutorialWindow";
    static constexpr const char* kSawTutorialKey = "SawTutorial";
    static constexpr float kGreyChannel = 84.0f / 255.0f;

    static void RegisterOperations(OperationRegistry& r);
    void Start() override;
    void Fields(FieldVisitor& f) override;

    void NextPage();
    void PreviousPage();
    // Sets the label only when there is a text and a label.
    void SetTranslation(const std::optional<std::string>& text, Ref<Text>& label);
    void SetPageNumbersToTransparent();
    void SetCurrentNumberToNONTransparent(int index);

    Ref<SceneObject> tutorialWindowObject;
    Ref<TranslationHandler> translationHandler;
    std::vector<Ref<SceneObject>> tutorialScreens;
    std::vector<Ref<SceneObject>> pageNumbers;
    Ref<Button> advanceButton;
    Ref<Button> returnButton;
    std::int32_t currentIndex = 0;

    Ref<Text> tutorialText_Title;
    Ref<Text> tutorialText_1_PAGE1, tutorialText_2_PAGE1, tutorialText_3_PAGE1;
    Ref<Text> tutorialText_1_PAGE2, tutorialText_2_PAGE2, tutorialText_3_PAGE2, tutorialText_4_PAGE2;
    Ref<Text> tutorialText_1_PAGE3, tutorialText_2_PAGE3, tutorialText_3_PAGE3, tutorialText_4_PAGE3;
    Ref<Text> tutorialText_1_PAGE4, tutorialText_2_PAGE4, tutorialText_3_PAGE4, tutorialText_4_PAGE4;

private:
    struct KeyedLabel {
        const char* key;
        Ref<Text>* label;
    };
    // The title and the fifteen page texts with their keys.
    std::array<KeyedLabel, 16> KeyedLabels();
    void UpdateTexts();
    void ShowPage(int index, bool shown);
    void ColourNumber(int index, Color colour);
};

}  // namespace tw
