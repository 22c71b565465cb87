/*
 * Builds the window that offers the reward for an update and connects it to the
 * GiveRewardForUpdate it is given. The window starts open, its collect button calls the reward
 * component, and that component receives the window in return. If a tutorial window already exists
 * under the same parent, the reward is moved behind it.
 */
#include "shell/layout/update_reward_window.h"

#include <string>

#include "catalogue/give_reward_for_update.h"
#include "localisation/bind_text.h"
#include "platform/core/application.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/layout/shell_objects.h"
#include "shell/shell_ui_kit.h"

namespace tw {

namespace {
constexpr Vec2 kPanel{860, 1060};
}

SceneObject& BuildUpdateRewardWindow(SceneObject& ui, GiveRewardForUpdate& reward) {
    Application& app = ui.app();
    PopUpWindow window = BuildPopUpWindow(ui, "UpdateRewardWindow", kPanel, "", true);
    BindText(WindowTitle(window), "updateReward_Title_TEXT");
    SceneObject& panel = *window.panel;
    AddImage(UiRect(panel, "Glow", {0, 200}, {340, 340}), SlicedPackSprite(app, "UI/PanelSky.png", {340, 340}, 60))
        .raycastTarget = false;
    Image& picture = AddImage(UiRect(panel, "Picture", {0, 200}, {250, 250}), PackSprite(app, "UI/Birdlet.png"));
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    MakeLabel(panel, "Amount", "+" + std::to_string(GiveRewardForUpdate::kReward), {0, -50}, {600, 100}, 80,
              TextAnchor::MiddleCenter, ShellColours::kTitle, FontStyle::Bold);
    BindText(MakeLabel(panel, "Text", "", {0, -200}, {740, 160}, 42), "updateReward_TEXT");
    Button& collect = MakePillButton(panel, "CollectButton", "", {0, -400}, {420, 130}, "UI/ButtonMint.png");
    BindText(PillCaption(collect), "updateReward_Button_TEXT");
    collect.onClick.AddPersistentCall(reward, &GiveRewardForUpdate::GiveTheUpdateReward);
    reward.rewardWindow = window.window;
    // Under the tutorial, when there is one.
    for (int i = 0; i < ui.childCount(); ++i)
        if (ui.child(i)->name() == "TutorialWindow") {
            // Taking the tutorial's index pushes the tutorial one place up, in front. The break is
            // needed: the next step would meet the tutorial again at i + 1 and move the reward
            // back over it.
            window.window->SetSiblingIndex(i);
            break;
        }
    return *window.window;
}

}  // namespace tw
