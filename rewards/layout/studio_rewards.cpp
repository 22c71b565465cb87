/*
 * Adds the rewards to the Studio screen: two top-bar buttons and the pop-up window behind each.
 * The wallet and the daily tasks must already sit on the handler object, since the windows are
 * wired to them. Each window is built before its button, whose click is bound to it. The
 * `SpinTheWheel` that comes back from the wheel window is handed to the daily tasks, and the
 * wheel's button to the outfit code and the side menu.
 */
#include "rewards/layout/studio_rewards.h"

#include "catalogue/outfits_handler.h"
#include "catalogue/player_character.h"
#include "dressup/layout/studio_screen_parts.h"
#include "dressup/set_outfit.h"
#include "localisation/bind_text.h"
#include "platform/core/application.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "rewards/layout/tasks_window.h"
#include "rewards/layout/wheel_window.h"
#include "rewards/daily_tasks.h"
#include "rewards/spin_the_wheel.h"
#include "shell/layout/shell_objects.h"
#include "shell/mode_placement.h"
#include "shell/shell_ui_kit.h"
#include "shell/ui_objects.h"

namespace tw {

namespace {

constexpr float kTopButton = 120;
constexpr float kTopButtonY = -88;  // level with the coins
// Beside the coins, leaving room for the hide button before the pictures button.
constexpr float kTasksButtonX = 430;
// At 130 from the tasks button, two buttons 120 wide keep a gap of 10.
constexpr float kWheelButtonX = 560;
// In the modes that put the coins, wheel and hide buttons away: beside the pictures button.
constexpr float kTasksButtonInModesX = 680;
constexpr float kPanelLift = 50;  // clear of the banner strip

Button& TopBarButton(SceneObject& ui, const std::string& name, const std::string& icon, const char* captionKey, float x,
                     SceneObject& window) {
    Button& button = MakeIconButton(ui, name, "UI/Icons/" + icon + ".png", {x, kTopButtonY}, kTopButton);
    // Anchored to the top left corner, so the wheel button stays 560 right and 88 down at any
    // screen size.
    button.object().rect()->anchorMin = button.object().rect()->anchorMax = {0, 1};
    BindText(MakeLabel(button.object(), "Caption", "", {0, -kTopButton / 2 - 14}, {190, 34}, 27,
                       TextAnchor::MiddleCenter, ShellColours::kInk, FontStyle::Bold),
             captionKey)
        .raycastTarget = false;
    OpenOnClick(button, window);
    PlaceBelowWindows(button.object());
    return button;
}

}  // namespace

void BuildStudioRewards(StudioScreenParts& parts) {
    SceneObject& ui = *parts.ui;
    Application& app = *parts.app;
    auto* wallet = parts.handler->GetComponent<PlayerCharacter>();
    auto* dailyTasks = parts.handler->GetComponent<DailyTasks>();
    // Tested before anything is made, so a failure leaves no button without a window.
    if (!wallet || !dailyTasks) {
        app.log().Error("The Studio has no wallet or daily tasks for the rewards");
        return;
    }

    PopUpWindow tasks = BuildPopUpWindow(ui, "TasksWindow", TasksWindowLayout::kPanelSize, "");
    BindText(WindowTitle(tasks), "tutorialTitle");
    tasks.panel->rect()->anchoredPosition.y = kPanelLift;
    BuildTasksWindow(*tasks.window, *tasks.panel, *dailyTasks);
    Button& tasksButton = TopBarButton(ui, "TasksButton", "Gift", "tasksButton", kTasksButtonX, *tasks.window);
    auto& place = tasksButton.object().AddComponent<ModePlacement>();
    place.dressingX = kTasksButtonX;
    place.modesX = kTasksButtonInModesX;

    PopUpWindow wheel = BuildPopUpWindow(ui, "WheelWindow", WheelWindowLayout::kPanelSize, "");
    BindText(WindowTitle(wheel), "wheelTitle");
    wheel.panel->rect()->anchoredPosition.y = kPanelLift;
    // The wallet goes in as a reference and needs the test above; the outfits handler is a pointer
    // and may be null.
    dailyTasks->spinTheWheel =
        &BuildWheelWindow(*wheel.window, *wheel.panel, *wallet, parts.handler->GetComponent<OutfitsHandler>());
    Button& gacha = TopBarButton(ui, "WheelButton", "Wheel", "wheelButton", kWheelButtonX, *wheel.window);
    // `setOutfit` and `uiObjects` are used untested, so the caller must have filled both in
    // `parts`.
    parts.setOutfit->gachaButton = &gacha.object();
    // The side menu shows and hides the wheel's button; the window opens only from it.
    parts.uiObjects->wheelObject = &gacha.object();
}

}  // namespace tw
