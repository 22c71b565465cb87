/*
 * Builds the strip under the wheel: a machine picture with its ball, the spin count, the countdown
 * and the plus button. The objects are made first and the components wired last, because
 * `RowGacha` takes pointers to the count, countdown, button and animator created here. Whatever
 * comes from outside arrives in `RowsPanelParts`, and the finished component goes back through the
 * same struct. The ball's animator starts disabled, and `RowGacha` enables it when the spins
 * change.
 */
#include "rewards/layout/rows_panel.h"

#include <memory>

#include "catalogue/outfits_handler.h"
#include "catalogue/player_character.h"
#include "localisation/bind_text.h"
#include "platform/anim/animator.h"
#include "platform/core/application.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/gacha_give_more_rows_ad.h"
#include "rewards/row_gacha.h"
#include "rewards/stop_ball_animation.h"
#include "rewards/up_gacha_rows_ui.h"
#include "shell/shell_ui_kit.h"

namespace tw {

namespace {

constexpr Vec2 kPanelSize{900, 300};
constexpr float kBallRest = -78;  // the ball's place in the machine's slot

// The ball drops from the dome into the slot, bounces and stops; the last moment switches
// the animator off until the spins change again.
AnimatorControllerPtr BallDrop() {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorState drop;
    drop.name = "Drop";
    drop.length = 1.0f;
    // The ball falls 108 units, from 30 to -78, in 0.35 seconds, then rebounds to -52 and to -70.
    // Each bounce returns to `kBallRest`, where `MakeMachine` first put the ball, so the clip ends
    // without a jump.
    drop.tracks.push_back({"",
                           AnimatedProperty::PositionY,
                           {{0, 30},
                            {0.35f, kBallRest},
                            {0.55f, kBallRest + 26},
                            {0.75f, kBallRest},
                            {0.87f, kBallRest + 8},
                            {1.0f, kBallRest}}});
    // The ball overshoots to 1.15 just after the first landing at 0.35 and is back to full size by
    // 0.6.
    drop.tracks.push_back({"", AnimatedProperty::Scale, {{0, 0.6f}, {0.35f, 1.0f}, {0.45f, 1.15f}, {0.6f, 1.0f}}});
    // This time equals `length` and the last position key. Change them together, or the ball could
    // be halted away from its rest.
    drop.events.push_back({1.0f, "StopBallAnimation.DisableTheaAnimation", {}});
    controller->states.push_back(std::move(drop));
    return controller;
}

Animator& MakeMachine(SceneObject& rows) {
    Application& app = rows.app();
    SceneObject& machine = UiRect(rows, "Machine", {-345, 0}, {180, 240});
    Image& picture = AddImage(machine, PackSprite(app, "UI/GachaMachine.png"));
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    SceneObject& ball = UiRect(machine, "Ball", {0, kBallRest}, {44, 44});
    Image& ballImage = AddImage(ball, PackSprite(app, "UI/GachaBall.png"));
    ballImage.preserveAspect = true;
    ballImage.raycastTarget = false;
    auto& animator = ball.AddComponent<Animator>();
    animator.controller = BallDrop();
    // Left enabled, the drop would play without any change in the spins.
    animator.SetEnabled(false);
    ball.AddComponent<StopBallAnimation>();
    return animator;
}

}  // namespace

void BuildRowsPanel(SceneObject& panel, RowsPanelParts& parts) {
    Application& app = panel.app();
    SceneObject& rows = UiRect(panel, "RowsPanel", {0, -410}, kPanelSize);
    AddImage(rows, SlicedPackSprite(app, "UI/PanelLilac.png", kPanelSize, 60, 40)).raycastTarget = false;
    Animator& animator = MakeMachine(rows);

    BindText(MakeLabel(rows, "RowsCaption", "", {-30, 80}, {330, 60}, 38, TextAnchor::MiddleLeft), "rowsAmmount_Gacha");
    Text& count = MakeLabel(rows, "RowsAmmount", "0", {160, 80}, {90, 80}, 62, TextAnchor::MiddleCenter,
                            ShellColours::kTitle, FontStyle::Bold);
    // The zeros stand only until `RowGacha::Update` writes the real time.
    Text& countdown = MakeLabel(rows, "TimeLeft", "00:00:00", {40, -80}, {470, 80}, 60, TextAnchor::MiddleLeft,
                                ShellColours::kInk, FontStyle::Bold);
    // On the countdown, so that both go while a free spin waits.
    BindText(MakeLabel(countdown.object(), "TimeCaption", "", {0, 70}, {470, 56}, 36, TextAnchor::MiddleLeft),
             "timeLeft_Gacha");
    Button& more = MakeIconButton(rows, "RewardButton", "UI/Icons/Plus.png", {340, 60}, 120);
    Image& badge = AddImage(UiRect(more.object(), "AD", {0, -66}, {84, 54}), PackSprite(app, "UI/BadgeAD.png"));
    badge.raycastTarget = false;

    // `RowGacha` below gets this same label and rewrites it on each change event.
    auto& rowsShown = count.object().AddComponent<UpGachaRowsUI>();
    rowsShown.rowsAmmount = &count;
    rowsShown.playerCharacter = parts.playerCharacter;

    auto& rowGacha = rows.AddComponent<RowGacha>();
    rowGacha.playerCharacter = parts.playerCharacter;
    rowGacha.outfitsHandler = parts.outfitsHandler;
    rowGacha.gachaGiveMoreRowsAD = parts.gachaGiveMoreRowsAD;
    rowGacha.animator = &animator;
    rowGacha.rowAmmount_Text = &count;
    rowGacha.timeLeft_Text = &countdown;
    rowGacha.rewardButton = &more;
    rowGacha.rowGachaButton = parts.rowGachaButton;
    // The two notices are still unset here; `RowGacha` skips a notice that is null.
    parts.rowsPanel = &rowGacha;
}

}  // namespace tw
