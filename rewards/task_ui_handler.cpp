/*
 * Fills the daily tasks window when it is enabled: progress bars from the counters in DailyTasks,
 * then captions, claim labels and reward labels from the text store. The bars go through
 * UpdateSlider, which caps the number and hands it on to UpdateSliderText. Reward labels are
 * edited in place instead of being rewritten, so UpdateRewardTexts keeps the word it applied last
 * in `oldText` to find it again after a language switch.
 */
#include "rewards/task_ui_handler.h"

#include "gamefiles/scene_paths.h"
#include "localisation/scene_texts.h"
#include "localisation/translation_handler.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "rewards/daily_tasks.h"

namespace tw {

namespace {

// The search resumes behind the inserted text, so a replacement that contains `from` is not
// replaced again: "Reward 5" with "Rewards" for "Reward" becomes "Rewards 5", and the search goes
// on from position 7.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // An empty pattern matches at every position, so the loop below would not end.
    if (from.empty()) return text;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

void TaskUiHandler::RegisterOperations(OperationRegistry& registry) {
    registry.Add("UpdateRewardTexts", &TaskUiHandler::UpdateRewardTexts);
}

void TaskUiHandler::Fields(FieldVisitor& f) {
    f("dailyTasks", dailyTasks);
    f("translationHandler", translationHandler);
    f("save3Characters", save3Characters);
    f("save5Characters", save5Characters);
    f("take3Screenshots", take3Screenshots);
    f("buy1Outfit", buy1Outfit);
    f("buy2Outfit", buy2Outfit);
    f("unlockByAd", unlockByAd);
    f("spinTheWheel", spinTheWheel);
    f("save3Scenes", save3Scenes);
    f("save3CharactersText", save3CharactersText);
    f("save5CharactersText", save5CharactersText);
    f("take3ScreenshotsText", take3ScreenshotsText);
    f("buy1OutfitText", buy1OutfitText);
    f("buy2OutfitText", buy2OutfitText);
    f("unlockByAdText", unlockByAdText);
    f("spinTheWheelText", spinTheWheelText);
    f("save3ScenesText", save3ScenesText);
    f("tutorialTitle", tutorialTitle);
    f("rewardTexts", rewardTexts);
    f("claimTexts", claimTexts);
    f("oldText", oldText);
}

void TaskUiHandler::OnEnable() {
    // Without the tasks the bars keep what they show, while the texts further down are still
    // refreshed.
    if (dailyTasks) {
        const DailyTasks& tasks = *dailyTasks;
        // Two bars can share one counter with different goals: 4 saved characters show as "3 / 3"
        // here and "4 / 5" on the next bar.
        UpdateSlider(3, tasks.ammountOfCharactersSaved, save3Characters.get());
        UpdateSlider(5, tasks.ammountOfCharactersSaved, save5Characters.get());
        UpdateSlider(3, tasks.ammountOfScreenshotsTaken, take3Screenshots.get());
        UpdateSlider(1, tasks.ammountOfOutfitBought, buy1Outfit.get());
        UpdateSlider(2, tasks.ammountOfOutfitBought, buy2Outfit.get());
        UpdateSlider(1, tasks.ammountOfOutfitAdsUnlocked, unlockByAd.get());
        UpdateSlider(1, tasks.ammountOfWheelSpins, spinTheWheel.get());
        UpdateSlider(3, tasks.ammountOfScenesSaved, save3Scenes.get());
    }
    // Pairs each label with its text key. The references are held by pointer, so the table reads
    // the members themselves; a new caption needs its own row here.
    const std::pair<const Ref<Text>*, const char*> captions[] = {{&save3CharactersText, "save3CharactersText"},
                                                                 {&save5CharactersText, "save5CharactersText"},
                                                                 {&take3ScreenshotsText, "take3ScreenshotsText"},
                                                                 {&buy1OutfitText, "buy1OutfitText"},
                                                                 {&buy2OutfitText, "buy2OutfitText"},
                                                                 {&unlockByAdText, "unlockByAdText"},
                                                                 {&spinTheWheelText, "spinTheWheelText"},
                                                                 {&save3ScenesText, "save3ScenesText"},
                                                                 {&tutorialTitle, "tutorialTitle"}};
    for (const auto& [label, key] : captions) UpdateText(label->get(), SceneText(app(), key));
    // The applied language's word, once one is applied; until then the buttons keep theirs.
    if (const TranslationHandler* store = FindTranslationHandler(app()))
        if (const std::optional<std::string>& claim = store->GetText("claimTexts"))
            for (const auto& label : claimTexts) UpdateText(label.get(), *claim);
    UpdateRewardTexts();
}

// With a goal of 5 and a counter of 7, `shown` is 5: the text reads "5 / 5" and the bar is full.
// Only the upper end is capped; a negative counter would pass through.
void TaskUiHandler::UpdateSlider(int maxValue, int currentValue, Slider* slider) {
    if (slider == nullptr) return;
    // The range is set before the value, so that SetValue works against the new maximum and not
    // the one from before.
    slider->maxValue = static_cast<float>(maxValue);
    const int shown = std::min(currentValue, maxValue);
    UpdateSliderText(shown, maxValue, slider);
    slider->SetValue(static_cast<float>(shown));
}

void TaskUiHandler::UpdateSliderText(int currentValue, int maxValue, Slider* slider) {
    if (slider == nullptr) return;
    // A bar without this child, or whose child has no Text, still moves but gets no numbers.
    if (SceneObject* remaining = slider->object().Find(ScenePaths::kBarRemaining))
        if (auto* label = remaining->GetComponent<Text>())
            label->text = std::to_string(currentValue) + " / " + std::to_string(maxValue);
}

// Skips a null label, which lets OnEnable run through its lists without testing for unset
// references.
void TaskUiHandler::UpdateText(Text* label, const std::string& text) {
    if (label) label->text = text;
}

// The labels start as the template's "Reward"; after a language switch they carry the word
// applied last, which gives way to the new one too.
void TaskUiHandler::UpdateRewardTexts() {
    // Kept before `oldText` is overwritten, since the labels may still carry this word.
    const std::string previous = oldText;
    oldText = SceneText(app(), "rewardTexts");
    for (const auto& ref : rewardTexts) {
        Text* label = ref.get();
        // A label that already has the current word is left alone. Without this, a word such as
        // "Rewards" would grow on each opening, as the "Reward" inside it would be replaced again.
        if (label == nullptr || label->text.find(oldText) != std::string::npos) continue;
        label->text = ReplaceAll(label->text, "Reward", oldText);
        // Handles a later language switch. If the words were "Premio" and then "Belohnung",
        // "Premio 50" has no "Reward" for the line above to find, and this one turns it into
        // "Belohnung 50". An empty `previous` changes nothing, because ReplaceAll returns early.
        if (previous != "Reward") label->text = ReplaceAll(label->text, previous, oldText);
    }
}

}  // namespace tw
