#pragma once
// The daily tasks window: a progress bar per task with its "2 / 3", the task captions, and
// the reward and claim labels, all refreshed each time the window opens.
#include <string>
#include <vector>

#include "platform/core/runtime.h"

namespace tw {

class DailyTasks;
class Slider;
class Text;

class TaskUiHandler : public ComponentOf<TaskUiHandler> {
public:
    static constexpr const char* kTypeName = "TaskUiHandler";
    static void RegisterOperations(OperationRegistry& registry);
    void OnEnable() override;
    void Fields(FieldVisitor& f) override;

    // The bar shows the counter capped at `maxValue`; the counter itself is left alone.
    void UpdateSlider(int maxValue, int currentValue, Slider* slider);
    // "{current} / {max}" on the bar's child "Remaining".
    void UpdateSliderText(int currentValue, int maxValue, Slider* slider);
    void UpdateText(Text* label, const std::string& text);
    // Puts the current language's word for "Reward" into the reward labels.
    void UpdateRewardTexts();

    Ref<DailyTasks> dailyTasks;
    Ref<SceneObject> translationHandler;  // the text store's place ("EventHandler/Translation")
    Ref<Slider> save3Characters, save5Characters, take3Screenshots, buy1Outfit, buy2Outfit, unlockByAd, spinTheWheel,
        save3Scenes;
    Ref<Text> save3CharactersText, save5CharactersText, take3ScreenshotsText, buy1OutfitText, buy2OutfitText,
        unlockByAdText, spinTheWheelText, save3ScenesText, tutorialTitle;
    std::vector<Ref<Text>> rewardTexts;
    std::vector<Ref<Text>> claimTexts;
    std::string oldText;
};

}  // namespace tw
