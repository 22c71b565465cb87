// The shared windows: the configuration menu with the sound switch, and the rate-us window.
#include "catalogue/player_character.h"
#include "localisation/scene_texts.h"
#include "platform/services/app_info.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/animate_window.h"
#include "shell/build/shell_objects.h"
#include "shell/link_buttons.h"
#include "shell/mute_game_sound.h"
#include "shell/rate_us.h"
#include "shell/shell_ui_kit.h"
#include "shell/ui_objects.h"

namespace tw {

namespace {

// Both corner buttons hang from the top right corner, one under the other: their centres are 170
// apart and each is 150 high, which leaves a gap of 20.
constexpr float kCornerButton = 150;
constexpr Vec2 kConfigButtonPosition{-105, -110};
constexpr Vec2 kRateButtonPosition{-105, -280};

// The sound switch: the muted picture with the sounding one over it as its first child.
void BuildSoundSwitch(SceneObject& parent, MuteGameSound& muteGameSound) {
    Application& app = parent.app();
    Button& button = MakeIconButton(parent, "SoundButton", "UI/Icons/SoundOff.png", {-230, 170}, 170);
    SceneObject& on = UiStretch(button.object(), "SoundOn");
    // The sounding picture covers the whole button, so it must let touches through to the button
    // beneath it.
    AddImage(on, PackSprite(app, "UI/Icons/SoundOn.png")).raycastTarget = false;
    // Sets the first picture from the stored setting, so a player who muted the game earlier sees
    // the muted one at once.
    on.SetActive(!StoredSoundMuted(app));
    // The call is found by its text, the type name and the operation name joined by a dot, so
    // renaming either one means changing this string too.
    button.onClick.AddPersistentCall(muteGameSound, "MuteGameSound.MuteSound");
    MakeLabel(parent, "SoundLabel", SceneText(app, "soundTitle_ConfigurationMenu"), {110, 170}, {480, 100}, 50,
              TextAnchor::MiddleLeft);
}

}  // namespace

ConfigMenuObjects BuildConfigMenu(SceneObject& ui, MuteGameSound& muteGameSound, UIObjects& uiObjects) {
    Application& app = ui.app();
    ConfigMenuObjects out;
    Button& open = MakeIconButton(ui, "ConfigButton", "UI/Icons/Settings.png", kConfigButtonPosition, kCornerButton);
    // With both anchors at the top right corner, the negative offsets count inwards from that
    // corner and hold on every screen size.
    open.object().rect()->anchorMin = open.object().rect()->anchorMax = {1, 1};
    out.configButton = &open.object();
    // The same button is given out twice, in the result for the caller and in `uiObjects` for code
    // that looks it up there.
    uiObjects.configButton = out.configButton;
    PlaceBelowWindows(*out.configButton);

    out.menu = BuildPopUpWindow(ui, "ConfigMenu", {860, 980}, SceneText(app, "title_ConfigurationMenu"));
    OpenOnClick(open, *out.menu.window);
    SceneObject& panel = *out.menu.panel;
    BuildSoundSwitch(panel, muteGameSound);

    Button& privacy = MakePillButton(panel, "PrivacyButton", SceneText(app, "privacyPolicie_ConfigurationMenu"),
                                     {0, -60}, {600, 130}, "UI/ButtonSky.png");
    auto& policy = privacy.object().AddComponent<PrivacyPolicy>();
    privacy.onClick.AddPersistentCall(policy, "PrivacyPolicy.ShowPrivacy");
    Button& done = MakePillButton(panel, "DoneButton", SceneText(app, "done_ConfigurationMenu"), {0, -270}, {460, 130},
                                  "UI/ButtonMint.png");
    // Done goes through `CloseWindow`, not a plain deactivation, so the window shrinks shut as it
    // does from its corner button.
    done.onClick.AddPersistentCall(*out.menu.animateWindow, "AnimateWindow.CloseWindow");
    MakeLabel(panel, "Version", SceneText(app, "version_ConfigurationMenu") + " " + AppInfo::Version(app), {0, -420},
              {600, 60}, 34, TextAnchor::MiddleCenter, {0.55f, 0.47f, 0.60f, 1});
    return out;
}

RateUs& BuildRateUsWindow(SceneObject& ui, PlayerCharacter* playerCharacter, UIObjects& uiObjects) {
    Application& app = ui.app();
    // The button first, so that the open window covers it.
    Button& open = MakeIconButton(ui, "RateUsButton", "UI/Icons/Heart.png", kRateButtonPosition, kCornerButton);
    open.object().rect()->anchorMin = open.object().rect()->anchorMax = {1, 1};
    uiObjects.rateusButton = &open.object();
    PlaceBelowWindows(open.object());
    PopUpWindow window = BuildPopUpWindow(ui, "RateUsWindow", {880, 1180}, SceneText(app, "doYouLike_TEXT"));
    SceneObject& panel = *window.panel;
    SceneObject& heart = UiRect(panel, "Heart", {0, 250}, {300, 300});
    AddImage(heart, PackSprite(app, "UI/RateUsTag.png")).preserveAspect = true;
    // The middle star, i = 2, sits at x = 0 and the others at -240, -120, 120 and 240. A step of
    // 120 with stars 110 wide leaves 10 between them. They are pictures only and take no click
    // here.
    for (int i = 0; i < 5; ++i) {
        SceneObject& star = UiRect(panel, "Star" + std::to_string(i + 1), {(i - 2) * 120.0f, 40}, {110, 110});
        AddImage(star, PackSprite(app, "UI/Icons/Star.png")).preserveAspect = true;
    }
    MakeLabel(panel, "Message", SceneText(app, "rateUS_TEXT"), {0, -140}, {720, 220}, 46);

    Button& rate =
        MakePillButton(panel, "RateButton", SceneText(app, "rateUS_yes_TEXT"), {0, -330}, {520, 140}, "UI/Button.png");
    // This call only closes the window. The button is also handed to `RateUs` below as `goRate`,
    // while the later button is bound to nothing but the close.
    rate.onClick.AddPersistentCall(*window.animateWindow, "AnimateWindow.CloseWindow");
    Button& later = MakePillButton(panel, "LaterButton", SceneText(app, "rateUS_no_TEXT"), {0, -480}, {440, 110},
                                   "UI/ButtonLilac.png");
    later.onClick.AddPersistentCall(*window.animateWindow, "AnimateWindow.CloseWindow");

    // The component sits on its own object beside the window, not inside it, so it stays active
    // when the window is deactivated after closing.
    SceneObject& holder = app.CreateObject("RateUs", &ui);
    holder.AddRect();
    auto& rateUs = holder.AddComponent<RateUs>();
    rateUs.playerCharacter = playerCharacter;
    rateUs.rateUs_UI = window.window;
    rateUs.goRate = &rate;

    // Unlike the configuration button, this one does not open its window directly: the click goes
    // to `RateUs`, which holds the window as `rateUs_UI`.
    open.onClick.AddPersistentCall(rateUs, "RateUs.GetRateUSWindow");
    return rateUs;
}

}  // namespace tw
