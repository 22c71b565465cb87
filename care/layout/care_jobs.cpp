/*
 * Builds the careers' window with its three tabs, the detail panel they share, the window for a
 * finished job's pay, and the button that opens the careers, with its badge. Each tab button
 * carries its own career component, and a tap calls InstantiteTheJob on it. The three careers hold
 * pointers to the same panel pieces, so the panel can show just one of them at a time. Other
 * pieces, such as "JobName" or "ConfirmJob", are not handed over as pointers and can be reached
 * only through the object tree, so their names and nesting must not be changed lightly.
 */
#include <array>
#include <string>

#include "care/layout/care_parts.h"
#include "care/careers.h"
#include "care/job_watch.h"
#include "care/tamago.h"
#include "localisation/scene_texts.h"
#include "platform/core/application.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "shell/animate_window.h"
#include "shell/layout/shell_objects.h"
#include "shell/shell_ui_kit.h"

namespace tw {

namespace {

constexpr Color kTrack{0.85f, 0.8f, 0.9f, 1};

// A bar for display only: the slider sizes the "Fill" child, and with interaction off its value
// changes through code, not by dragging.
Slider& Bar(SceneObject& parent, const char* name, Vec2 position, Vec2 size, Color fill) {
    Application& app = parent.app();
    SceneObject& track = UiRect(parent, name, position, size);
    // Half the height in whole units, 22 for the 44-unit experience bar and 40 for the 80-unit
    // countdown. Track and fill get the same value, so their outlines match.
    const int ends = static_cast<int>(size.y / 2);
    AddImage(track, PanelSprite(app, size, 40, static_cast<float>(ends)), kTrack).raycastTarget = false;
    SceneObject& fillObject = UiStretch(track, "Fill");
    AddImage(fillObject, PanelSprite(app, size, 40, static_cast<float>(ends)), fill).raycastTarget = false;
    auto& slider = track.AddComponent<Slider>();
    slider.fillRect = &fillObject;
    slider.interactable = false;
    return slider;
}

// The career panel the three careers share: picture, name, level, experience, pay, and either
// the choice of hours with the confirm button or the running job's countdown.
struct JobPanelParts {
    // These pointers only refer to objects that live in the scene tree; the struct owns none of
    // them, and they are good only as long as the panel exists.
    SceneObject* panel = nullptr;
    SceneObject* inside = nullptr;
    SceneObject* running = nullptr;
    Text* description = nullptr;
    Text* nextLevel = nullptr;
    Text* reward = nullptr;
    Image* picture = nullptr;
};

// Returns with the panel and its "DoingTheJob" part switched off but "DoTheJob" left on, so a
// panel that is merely activated shows the choice of hours.
JobPanelParts BuildJobPanel(SceneObject& parent) {
    Application& app = parent.app();
    JobPanelParts out;
    SceneObject& panel = UiRect(parent, "JobPanel", {0, -110}, {880, 1180});
    AddImage(panel, SlicedPackSprite(app, "UI/PanelLilac.png", {880, 1180}, 40));  // covers the hint
    out.panel = &panel;
    // The career's backdrop, its middle band at the panel's width.
    SceneObject& window = UiRect(panel, "JobImage", {0, 395}, {800, 380});
    // The picture is 1422 units tall in a window of 380, so the mask cuts off 521 above and 521
    // below.
    window.AddComponent<RectMask2D>();
    // Has no sprite yet: each career brings its own jobBackground and receives this image as
    // jobImageGui.
    out.picture = &AddImage(UiRect(window, "Picture", {0, 0}, {800, 1422}), nullptr);
    out.picture->raycastTarget = false;
    MakeLabel(panel, "JobName", "", {0, 150}, {800, 90}, 64, TextAnchor::MiddleCenter, ShellColours::kTitle,
              FontStyle::Bold);
    out.description = &MakeLabel(panel, "Description", "", {0, 65}, {800, 90}, 38);
    SceneObject& lv = UiRect(panel, "CarrerLv", {0, -30}, {800, 80});
    MakeLabel(lv, "JobLevel", "", {-250, 0}, {260, 80}, 50, TextAnchor::MiddleLeft, ShellColours::kInk,
              FontStyle::Bold);
    MakeLabel(lv, "JobLevelName", "", {130, 0}, {500, 80}, 50, TextAnchor::MiddleRight, ShellColours::kTitle,
              FontStyle::Bold);
    // The slider is not kept in the returned parts, so code that updates it has to find it by this
    // name.
    Bar(panel, "XpProgression", {0, -100}, {760, 44}, {0.62f, 0.55f, 0.95f, 1});
    out.nextLevel = &MakeLabel(panel, "NextLevel", "", {0, -160}, {760, 60}, 38);
    SceneObject& pay = UiRect(panel, "Pay", {0, -240}, {760, 80});
    Image& bird = AddImage(UiRect(pay, "BirdletIcon", {-200, 0}, {70, 70}), PackSprite(app, "UI/Birdlet.png"));
    bird.preserveAspect = true;
    bird.raycastTarget = false;
    out.reward = &MakeLabel(pay, "RewardAmmount", "", {60, 0}, {440, 80}, 46, TextAnchor::MiddleLeft,
                            ShellColours::kInk, FontStyle::Bold);

    SceneObject& choice = UiRect(panel, "DoTheJob", {0, -420}, {800, 200});
    out.inside = &choice;
    SceneObject& list = UiRect(choice, "Dropdown", {-200, 0}, {340, 120});
    auto& duration = list.AddComponent<Dropdown>();
    duration.targetGraphic = &AddImage(list, SlicedPackSprite(app, "UI/PanelSky.png", {340, 120}, 40));
    duration.captionText = &AddLabel(UiStretch(list, "Label", 20), "", 48);
    std::vector<std::string> hours;
    // Counting from one means option index 0 stands for one hour and index n - 1 for n hours.
    // Every value needs its own text, such as "care_jobHours3_TEXT" for three, so raising
    // kMostHours calls for new texts too.
    for (int n = 1; n <= CareerJob::kMostHours; ++n)
        hours.push_back(SceneText(app, "care_jobHours" + std::to_string(n) + "_TEXT"));
    duration.AddOptions(hours);
    // No click call is attached here: the button is shared by the three careers and is not tied to
    // one of them at build time.
    MakePillButton(choice, "ConfirmJob", SceneText(app, "care_startJob_TEXT"), {190, 0}, {380, 120},
                   "UI/ButtonMint.png");

    // Takes the same place and size as "DoTheJob", so the two must not be shown together.
    SceneObject& running = UiRect(panel, "DoingTheJob", {0, -420}, {800, 200});
    out.running = &running;
    MakeLabel(running, "Caption", SceneText(app, "care_working_TEXT"), {0, 60}, {760, 70}, 44);
    Slider& left = Bar(running, "Slider", {0, -30}, {760, 80}, {1, 0.75f, 0.45f, 1});
    // A child of the bar itself and equal to it in size, so the time stays centred over the fill.
    MakeLabel(left.object(), "TimeRemaining", "", {0, 0}, {760, 80}, 50, TextAnchor::MiddleCenter, ShellColours::kInk,
              FontStyle::Bold);
    running.SetActive(false);
    panel.SetActive(false);
    return out;
}

// The window that shows a finished job's pay.
SceneObject& BuildRewardWindow(SceneObject& ui) {
    Application& app = ui.app();
    PopUpWindow window = BuildPopUpWindow(ui, "JobReward", {760, 640}, SceneText(app, "care_jobDone_TEXT"));
    MakeLabel(*window.panel, "Earned", SceneText(app, "care_jobEarned_TEXT"), {0, 110}, {660, 70}, 44);
    // Over the panel, as a child of the window, where the careers look for it.
    SceneObject& reward = UiRect(*window.window, "RewardJob", {0, -10}, {500, 130});
    Image& bird = AddImage(UiRect(reward, "BirdletIcon", {-110, 0}, {110, 110}), PackSprite(app, "UI/Birdlet.png"));
    bird.preserveAspect = true;
    bird.raycastTarget = false;
    MakeLabel(reward, "RwardValue", "0", {70, 0}, {260, 130}, 84, TextAnchor::MiddleLeft, ShellColours::kTitle,
              FontStyle::Bold);
    Button& collect = MakePillButton(*window.panel, "CollectButton", SceneText(app, "care_collect_TEXT"), {0, -200},
                                     {360, 120}, "UI/ButtonMint.png");
    // This call only closes the window; nothing wired to the button here pays out the birdlets.
    collect.onClick.AddPersistentCall(*window.animateWindow, &AnimateWindow::CloseWindow);
    // The outer window is returned rather than its panel, because "RewardJob" is a direct child of
    // the window.
    return *window.window;
}

}  // namespace

// Needs parts.ui and parts.tamago to be set. The shared panel and the reward window are built
// before the tabs because each career is given pointers into them.
void BuildCareJobs(CareParts& parts) {
    Application& app = parts.ui->app();
    PopUpWindow window = BuildPopUpWindow(*parts.ui, "Jobs", {960, 1560}, SceneText(app, "care_work_TEXT"));
    MakeLabel(*window.panel, "Hint", SceneText(app, "care_chooseCareer_TEXT"), {0, 0}, {800, 100}, 50);
    JobPanelParts panel = BuildJobPanel(*window.panel);
    SceneObject& reward = BuildRewardWindow(*parts.ui);

    struct Tab {
        const char* name;
        const char* pill;
        int picture;  // the career's backdrop: the idol stage in one of its lights
        float x;
    };
    // The row order is a rule: the type chosen by index in the loop and the assignments to the
    // Tamago both count on actor, model, singer. A step of 290 leaves 20 units between pills 270
    // wide.
    constexpr std::array<Tab, 3> kTabs{{{"ActorButton", "UI/ButtonLilac.png", 16, -290},
                                        {"ModelButton", "UI/Button.png", 28, 0},
                                        {"SingerButton", "UI/ButtonSky.png", 4, 290}}};
    std::array<Button*, 3> buttons{};
    std::array<CareerJob*, 3> careers{};
    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        SceneObject& tabs = *window.panel;
        Button& button = MakePillButton(tabs, kTabs[i].name, "", {kTabs[i].x, 580}, {270, 110}, kTabs[i].pill);
        CareerJob* career = nullptr;
        if (i == 0)
            career = &button.object().AddComponent<ActorJob>();
        else if (i == 1)
            career = &button.object().AddComponent<ModelJob>();
        else
            career = &button.object().AddComponent<SingerJob>();
        // The caption is read from the career component, which needs the button's object to exist
        // first, so the pill is made with an empty one.
        PillCaption(button).text = career->jobName;
        button.onClick.AddPersistentCall(*career, &CareerJob::InstantiteTheJob);
        career->backPanel = window.window;
        career->jobPanel = panel.panel;
        career->jobPanelInside = panel.inside;
        career->remainingTimeWindow = panel.running;
        career->jobRewardWindow = &reward;
        career->rewardAmmount = panel.reward;
        career->xpForNextLevel = panel.nextLevel;
        career->jobDescriptionGui = panel.description;
        career->jobImageGui = panel.picture;
        // The actor's 16, for example, gives "Assets/Clothes/Background/16.png".
        career->jobBackground =
            PackSprite(app, "Assets/Clothes/Background/" + std::to_string(kTabs[i].picture) + ".png");
        buttons[i] = &button;
        careers[i] = career;
    }
    // A second pass, because each career needs the buttons of the other two and they all exist
    // only now. The remainder wraps round: career 0 gets buttons 1 and 2, career 1 gets 2 and 0,
    // career 2 gets 0 and 1.
    for (std::size_t i = 0; i < careers.size(); ++i) {
        careers[i]->otherJobButton1 = buttons[(i + 1) % 3];
        careers[i]->otherJobButton2 = buttons[(i + 2) % 3];
    }
    // Gives the Tamago direct access to each career, in the order of the tabs.
    parts.tamago->actorJob = careers[0];
    parts.tamago->modelJob = careers[1];
    parts.tamago->singerJob = careers[2];

    Button& open = MakeIconButton(*parts.ui, "JobsButton", "UI/Icons/Job.png", CareLayout::kJobsButton,
                                  CareLayout::kJobsButtonSize);
    OpenOnClick(open, *window.window);
    parts.jobsButton = &open.object();
    // A badge on the button's corner while the baby is at work; the pay comes when time is up.
    constexpr float kBadge = 64;
    // 140 / 2 - 14 = 56, so the 64-unit badge spans 24 to 88 on both axes and sticks out 18 units
    // past the button's edge at 70.
    const float corner = CareLayout::kJobsButtonSize / 2 - 14;
    SceneObject& badge = UiRect(open.object(), "JobBadge", {corner, corner}, {kBadge, kBadge});
    // Badge and icon ignore taps, so touching them where they overlap the button still opens the
    // window.
    AddImage(badge, PillSprite(app, "UI/ButtonLemon.png", {kBadge, kBadge})).raycastTarget = false;
    Image& coin = AddImage(UiRect(badge, "Icon", {0, 0}, {40, 40}), PackSprite(app, "UI/Icons/Birdlet.png"));
    coin.preserveAspect = true;
    coin.raycastTarget = false;
    badge.SetActive(false);
    // The watch sits on the button and not on the badge: the badge starts switched off, and a
    // component on an inactive object would not run to switch it on.
    auto& watch = open.object().AddComponent<JobWatch>();
    watch.tamago = parts.tamago;
    watch.badge = &badge;
}

}  // namespace tw
