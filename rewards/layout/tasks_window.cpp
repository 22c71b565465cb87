/*
 * Builds the daily tasks list from one table: `kRows` gives the task for each row, and
 * `BuildTasksWindow` turns the entries into objects under the panel. As a row is made, its widgets
 * are registered with the window's `TaskUiHandler`, through member pointers where the field
 * differs by task and by appending to lists for the reward and claim texts. The claim button
 * carries its own component, which points at `DailyTasks`. The handler must therefore exist before
 * the first row, and its lists follow the order of the table.
 */
#include "rewards/layout/tasks_window.h"

#include "gamefiles/scene_paths.h"
#include "localisation/bind_text.h"
#include "localisation/scene_texts.h"
#include "platform/anim/particle_system.h"
#include "platform/core/application.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "rewards/claim_task_reward.h"
#include "rewards/daily_tasks.h"
#include "rewards/gui_size_ping_pong.h"
#include "rewards/task_ui_handler.h"
#include "shell/shell_ui_kit.h"
#include "shell/timed_destroy.h"

namespace tw {

namespace {

using Layout = TasksWindowLayout;

constexpr Vec2 kBarSize{520, 46};
constexpr Color kBarTrack{0.93f, 0.88f, 0.95f, 1};
constexpr Color kBarFill{1.0f, 0.55f, 0.72f, 1};

// Pointers to members let one function fill a different handler field for each task:
// `handler.*entry.bar` is `save3Characters` for the first row and `save5Characters` for the
// second. Both pointers must be tested for null before use, as the pets row has neither.
struct TaskRow {
    DailyTasksNames task;
    const char* caption;              // localisation key of the caption
    Ref<Slider> TaskUiHandler::*bar;  // null: the task has no bar
    Ref<Text> TaskUiHandler::*label;  // null: the caption is the scene's own
};

// The window's order; the baby task has no bar and no label of the handler's.
constexpr TaskRow kRows[] = {
    {DailyTasksNames::save3Characters, "save3CharactersText", &TaskUiHandler::save3Characters,
     &TaskUiHandler::save3CharactersText},
    {DailyTasksNames::save5Characters, "save5CharactersText", &TaskUiHandler::save5Characters,
     &TaskUiHandler::save5CharactersText},
    {DailyTasksNames::save2Pets, "save2PetsText", nullptr, nullptr},
    {DailyTasksNames::take3Screenshots, "take3ScreenshotsText", &TaskUiHandler::take3Screenshots,
     &TaskUiHandler::take3ScreenshotsText},
    {DailyTasksNames::buy1Outfit, "buy1OutfitText", &TaskUiHandler::buy1Outfit, &TaskUiHandler::buy1OutfitText},
    {DailyTasksNames::buy2Outfit, "buy2OutfitText", &TaskUiHandler::buy2Outfit, &TaskUiHandler::buy2OutfitText},
    {DailyTasksNames::unlockByAd, "unlockByAdText", &TaskUiHandler::unlockByAd, &TaskUiHandler::unlockByAdText},
    {DailyTasksNames::spinTheWheel, "spinTheWheelText", &TaskUiHandler::spinTheWheel, &TaskUiHandler::spinTheWheelText},
    {DailyTasksNames::save3Scenes, "save3ScenesText", &TaskUiHandler::save3Scenes, &TaskUiHandler::save3ScenesText},
};

// A track with a fill that the value stretches, and the "Remaining" count over it.
Slider& MakeProgressBar(SceneObject& row) {
    SceneObject& bar = UiRect(row, "Bar", {-150, -28}, kBarSize);
    AddImage(bar, nullptr, kBarTrack).raycastTarget = false;
    auto& slider = bar.AddComponent<Slider>();
    slider.interactable = false;  // progress is shown, not set
    // Progress counts finished actions, so the bar moves in whole steps.
    slider.wholeNumbers = true;
    SceneObject& fill = UiStretch(bar, "Fill", 5);
    AddImage(fill, nullptr, kBarFill).raycastTarget = false;
    slider.fillRect = &fill;
    // No pointer to this count is kept, so code that updates it has to find it under the bar by
    // this name.
    MakeLabel(bar, ScenePaths::kBarRemaining, "0 / 1", {0, 0}, kBarSize, 32, TextAnchor::MiddleCenter,
              ShellColours::kInk, FontStyle::Bold)
        .raycastTarget = false;
    return slider;
}

// The claim button: inert and still until its task is done; `ClaimTaskReward` decides.
Button& MakeClaimButton(SceneObject& row, DailyTasksNames task, DailyTasks& dailyTasks, TaskUiHandler& handler) {
    Button& button =
        MakePillButton(row, "Claim", SceneText(row.app(), "claimTexts"), {330, -22}, {220, 90}, "UI/ButtonMint.png");
    // The button starts inert, so a row that nothing has refreshed yet cannot be claimed.
    button.interactable = false;
    // Enabling this component starts the pulse through its `OnEnable`. With a floor of 0.9 it
    // takes about ten steps of 0.01, at 0.03 seconds each: some 0.3 seconds each way.
    auto& pulse = button.object().AddComponent<GUISizePingPong>();
    pulse.minScale = {0.9f, 0.9f, 0.9f};
    pulse.SetEnabled(false);
    auto& claim = button.object().AddComponent<ClaimTaskReward>();
    claim.tasksNames = task;
    claim.dailyTasks = &dailyTasks;
    // The call is bound by name, so renaming the operation means changing this text too.
    button.onClick.AddPersistentCall(claim, "ClaimTaskReward.ClaimReward");
    // A tick over the inert button tells a claimed task from one still open.
    SceneObject& mark = UiRect(button.object(), "Claimed", {-150, 0}, {72, 72});
    Image& tick = AddImage(mark, PackSprite(row.app(), "UI/Icons/Check.png"));
    tick.preserveAspect = true;
    tick.raycastTarget = false;
    // Only `claimedMark` leads to the tick from here on, and it stays hidden until shown through
    // that field.
    mark.SetActive(false);
    claim.claimedMark = &mark;
    if (SceneObject* caption = button.object().Find(ScenePaths::kButtonCaption))
        handler.claimTexts.push_back(caption->GetComponent<Text>());
    return button;
}

// Rows are laid out downwards by `index`: the first is centred at 530 and the ninth at 530 - 8 *
// 140 = -590. With a height of 128 its lower edge is at -654, inside the panel's -780. Check this
// sum before adding a row.
void MakeTaskRow(SceneObject& panel, int index, const TaskRow& entry, DailyTasks& dailyTasks, TaskUiHandler& handler) {
    Application& app = panel.app();
    // Null when the task has no rule; the reward label then reads 0.
    const DailyTasks::TaskRule* rule = DailyTasks::FindTask(DailyTasksNameText(entry.task));
    // The height is 12 less than the row step, which leaves a gap between neighbours.
    const Vec2 size{Layout::kRowWidth, Layout::kRowHeight - 12};
    SceneObject& row = UiRect(panel, std::string(DailyTasksNameText(entry.task)),
                              {0, Layout::kFirstRowY - index * Layout::kRowHeight}, size);
    AddImage(row, SlicedPackSprite(app, "UI/PanelSky.png", size, 60, 30)).raycastTarget = false;

    Text& caption = MakeLabel(row, "Caption", SceneText(row.app(), entry.caption), {-150, 28}, {540, 56}, 38,
                              TextAnchor::MiddleLeft, ShellColours::kInk, FontStyle::Bold);
    caption.raycastTarget = false;
    // A caption without a label of the handler's follows the language by itself.
    if (entry.label)
        handler.*entry.label = &caption;
    else
        BindText(caption, entry.caption);
    if (entry.bar)
        handler.*entry.bar = &MakeProgressBar(row);
    else
        caption.object().rect()->anchoredPosition.y = 0;  // no bar under it: centred

    // The scene's template: "Reward" and the amount; the handler swaps in the language's word.
    Text& reward = MakeLabel(row, "Reward", "Reward " + std::to_string(rule ? rule->reward : 0), {300, 38}, {200, 44},
                             30, TextAnchor::MiddleRight, ShellColours::kInk);
    reward.raycastTarget = false;
    // Appended for every row, so an index here matches `kRows`: 2 is the pets task.
    handler.rewardTexts.push_back(&reward);
    Image& coin = AddImage(UiRect(row, "Coin", {425, 38}, {44, 44}), PackSprite(app, "UI/Coin.png"));
    coin.preserveAspect = true;
    coin.raycastTarget = false;
    MakeClaimButton(row, entry.task, dailyTasks, handler);
}

// Hearts that burst from a claimed button and fall away.
SceneObject& MakeHeartParticles(Application& app) {
    SceneObject& hearts = app.CreateTemplate("HeartParticles");
    auto& particles = hearts.AddComponent<ParticleSystem>();
    particles.sprite = PackSprite(app, "UI/Heart.png");
    // With no steady rate, all 16 hearts come from the one burst. Each lives 1.1 seconds, well
    // past the 0.2 of the emitter, and fades to nothing on the way down instead of vanishing at
    // once.
    particles.duration = 0.2f;
    particles.burstCount = 16;
    particles.rateOverTime = 0;
    particles.startLifetime = 1.1f;
    particles.startSpeed = 0.55f;
    particles.startSize = 0.07f;
    particles.gravity = 0.9f;
    particles.endAlpha = 0;
    hearts.AddComponent<DestroyParticleOverTime>();
    return hearts;
}

}  // namespace

// Call this once per window: another call would add a second handler and a second set of rows.
TaskUiHandler& BuildTasksWindow(SceneObject& window, SceneObject& panel, DailyTasks& dailyTasks) {
    Application& app = window.app();
    auto& handler = window.AddComponent<TaskUiHandler>();
    handler.dailyTasks = &dailyTasks;
    handler.translationHandler = app.Find(ScenePaths::kTranslationPath);
    // Needs the title to be in the panel already; without one the handler's field stays unset.
    if (SceneObject* title = panel.Find("Title")) handler.tutorialTitle = title->GetComponent<Text>();
    for (int i = 0; i < static_cast<int>(std::size(kRows)); ++i) MakeTaskRow(panel, i, kRows[i], dailyTasks, handler);
    // One template serves every row, since the burst belongs to `DailyTasks` and not to a button.
    dailyTasks.heartParticles = &MakeHeartParticles(app);
    return handler;
}

}  // namespace tw
