// The shared windows: the configuration menu with the sound switch, and the rate-us window.
#include "catalogue/player_character.h"
#include "localisation/bind_text.h"
#include "localisation/language_button_select.h"
#include "localisation/languages.h"
#include "platform/services/app_info.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/animate_window.h"
#include "shell/layout/shell_objects.h"
#include "shell/link_buttons.h"
#include "shell/mute_game_sound.h"
#include "shell/rate_us.h"
#include "shell/shell_ui_kit.h"
#include "shell/ui_objects.h"

namespace tw {

namespace {

constexpr float kCornerButton = 150;
// Offsets from the parent's top right corner, where both buttons are anchored. At 150 units
// across, the upper button spans 35 to 185 below the top edge and the lower one 205 to 355, which
// leaves a gap of 20.
constexpr Vec2 kConfigButtonPosition{-105, -110};
constexpr Vec2 kRateButtonPosition{-105, -280};
constexpr Vec2 kConfigMenuSize{880, 1400};
constexpr Vec2 kLanguageButtonSize{262, 112};
// Buttons of 262 by 112 on steps of 270 and 132 leave gaps of 8 between columns and 20 between
// rows.
constexpr float kLanguageRowTop = 160;
constexpr float kLanguageRowStep = 132;
constexpr float kLanguageColumnStep = 270;

// The sound switch: the muted picture with the sounding one over it as its first child.
void BuildSoundSwitch(SceneObject& parent, MuteGameSound& muteGameSound) {
    Application& app = parent.app();
    Button& button = MakeIconButton(parent, "SoundButton", "UI/Icons/SoundOff.png", {-230, 440}, 170);
    // The sounding picture must remain the button's first child, because that is the one shown
    // while sound is on. It is stretched over the muted picture and lets taps through to the
    // button.
    SceneObject& on = UiStretch(button.object(), "SoundOn");
    AddImage(on, PackSprite(app, "UI/Icons/SoundOn.png")).raycastTarget = false;
    // Takes the stored setting at once, so the right picture shows from the start, before any tap
    // on the switch.
    on.SetActive(!StoredSoundMuted(app));
    button.onClick.AddPersistentCall(muteGameSound, &MuteGameSound::MuteSound);
    BindText(MakeLabel(parent, "SoundLabel", "", {110, 440}, {480, 100}, 50, TextAnchor::MiddleLeft),
             "soundTitle_ConfigurationMenu");
}

// "Languages": six buttons, each naming its language in that language, two to a row.
void BuildLanguageButtons(SceneObject& panel) {
    BindText(MakeLabel(panel, "LanguageLabel", "", {0, 290}, {760, 80}, 48), "languageText_ConfigurationMenu");
    SceneObject& grid = UiRect(panel, "Languages", {0, 0}, {840, 420});
    constexpr const char* kPills[] = {"UI/Button.png", "UI/ButtonSky.png", "UI/ButtonLilac.png"};
    for (std::size_t i = 0; i < kAllLanguages.size(); ++i) {
        const Languages language = kAllLanguages[i];
        // The index gives three buttons to a row. Index 4, for instance, has column 1 and row 1,
        // so x is 0 and y is 160 - 132 = 28. The pill colour follows the column too, so buttons
        // above one another match.
        const float x = (static_cast<float>(i % 3) - 1) * kLanguageColumnStep;
        const float y = kLanguageRowTop - static_cast<float>(i / 3) * kLanguageRowStep;
        Button& button =
            MakePillButton(grid, std::string(LanguageName(language)), std::string(LanguageOwnName(language)), {x, y},
                           kLanguageButtonSize, kPills[i % 3]);
        auto& select = button.object().AddComponent<LanguageButtonSelect>();
        select.languages = language;
        // The tick is centred at (125, 44) on a button reaching 131 by 56 from its centre, so it
        // overhangs the top right corner by 22 and 16 units.
        SceneObject& mark = UiRect(button.object(), "Selected", {kLanguageButtonSize.x / 2 - 6, 44}, {56, 56});
        AddImage(mark, PackSprite(panel.app(), "UI/Icons/Check.png")).raycastTarget = false;
        // Every mark starts hidden; each LanguageButtonSelect holds its own mark and can show it.
        mark.SetActive(false);
        select.selectedMark = &mark;
        button.onClick.AddPersistentCall(select, &LanguageButtonSelect::ChangeDaLanguage);
    }
}

}  // namespace

ConfigMenuObjects BuildConfigMenu(SceneObject& ui, MuteGameSound& muteGameSound, UIObjects& uiObjects) {
    Application& app = ui.app();
    ConfigMenuObjects out;
    Button& open = MakeIconButton(ui, "ConfigButton", "UI/Icons/Settings.png", kConfigButtonPosition, kCornerButton);
    // Anchored to the top right corner, so the button keeps its distance from that corner at any
    // canvas size.
    open.object().rect()->anchorMin = open.object().rect()->anchorMax = {1, 1};
    out.configButton = &open.object();
    uiObjects.configButton = out.configButton;
    // Matters when the caller has already built windows under the same parent; otherwise the
    // button would be drawn over them.
    PlaceBelowWindows(*out.configButton);

    out.menu = BuildPopUpWindow(ui, "ConfigMenu", kConfigMenuSize, "");
    BindText(WindowTitle(out.menu), "title_ConfigurationMenu");
    OpenOnClick(open, *out.menu.window);
    SceneObject& panel = *out.menu.panel;
    BuildSoundSwitch(panel, muteGameSound);
    BuildLanguageButtons(panel);

    Button& privacy = MakePillButton(panel, "PrivacyButton", "", {0, -230}, {680, 130}, "UI/ButtonSky.png");
    BindText(PillCaption(privacy), "privacyPolicie_ConfigurationMenu");
    auto& policy = privacy.object().AddComponent<PrivacyPolicy>();
    privacy.onClick.AddPersistentCall(policy, &PrivacyPolicy::ShowPrivacy);
    Button& done = MakePillButton(panel, "DoneButton", "", {0, -525}, {460, 120}, "UI/ButtonMint.png");
    BindText(PillCaption(done), "done_ConfigurationMenu");
    done.onClick.AddPersistentCall(*out.menu.animateWindow, &AnimateWindow::CloseWindow);
    // The word and the number apart, so that a language change keeps the number.
    constexpr Color kFaint{0.55f, 0.47f, 0.60f, 1};
    // The word ends and the number starts either side of a small gap, so neither covers the other.
    BindText(MakeLabel(panel, "VersionLabel", "", {-190, -640}, {360, 60}, 34, TextAnchor::MiddleRight, kFaint),
             "version_ConfigurationMenu");
    // Plain text and not bound to a key. The word's box ends at x -10 and the number's starts at
    // 10, and as the texts are aligned towards each other the gap stays 20 units however long the
    // translated word is.
    MakeLabel(panel, "Version", AppInfo::Version(app), {110, -640}, {200, 60}, 34, TextAnchor::MiddleLeft, kFaint);
    // Comes after the menu because "ProgressWindow" is added to the same parent and must be drawn
    // over the settings window, which is still open when its export or import button is pressed.
    BuildProgressTransfer(ui, panel);
    return out;
}

RateUs& BuildRateUsWindow(SceneObject& ui, PlayerCharacter* playerCharacter, UIObjects& uiObjects) {
    Application& app = ui.app();
    // The button first, so that the open window covers it.
    Button& open = MakeIconButton(ui, "RateUsButton", "UI/Icons/Heart.png", kRateButtonPosition, kCornerButton);
    open.object().rect()->anchorMin = open.object().rect()->anchorMax = {1, 1};
    uiObjects.rateusButton = &open.object();
    PlaceBelowWindows(open.object());
    PopUpWindow window = BuildPopUpWindow(ui, "RateUsWindow", {880, 1180}, "");
    BindText(WindowTitle(window), "doYouLike_TEXT");
    SceneObject& panel = *window.panel;
    SceneObject& heart = UiRect(panel, "Heart", {0, 250}, {300, 300});
    AddImage(heart, PackSprite(app, "UI/RateUsTag.png")).preserveAspect = true;
    for (int i = 0; i < 5; ++i) {
        // Five stars centred on the panel: x runs from -240 to 240 in steps of 120, with 10 units
        // between them.
        SceneObject& star = UiRect(panel, "Star" + std::to_string(i + 1), {(i - 2) * 120.0f, 40}, {110, 110});
        AddImage(star, PackSprite(app, "UI/Icons/Star.png")).preserveAspect = true;
    }
    BindText(MakeLabel(panel, "Message", "", {0, -140}, {720, 220}, 46), "rateUS_TEXT");

    Button& rate = MakePillButton(panel, "RateButton", "", {0, -330}, {520, 140}, "UI/Button.png");
    BindText(PillCaption(rate), "rateUS_yes_TEXT");
    // The click closes the window here, while the component also receives this button through
    // goRate below. The later button only closes the window and is not passed on.
    rate.onClick.AddPersistentCall(*window.animateWindow, &AnimateWindow::CloseWindow);
    Button& later = MakePillButton(panel, "LaterButton", "", {0, -480}, {440, 110}, "UI/ButtonLilac.png");
    BindText(PillCaption(later), "rateUS_no_TEXT");
    later.onClick.AddPersistentCall(*window.animateWindow, &AnimateWindow::CloseWindow);

    // Kept outside the window, which starts inactive, so that the component that times the prompt
    // is not switched off with it.
    SceneObject& holder = app.CreateObject("RateUs", &ui);
    holder.AddRect();
    auto& rateUs = holder.AddComponent<RateUs>();
    rateUs.playerCharacter = playerCharacter;
    rateUs.rateUs_UI = window.window;
    rateUs.goRate = &rate;

    // Opening goes through the component and not through OpenOnClick as for the settings, so this
    // call can only be added once RateUs exists.
    open.onClick.AddPersistentCall(rateUs, &RateUs::GetRateUSWindow);
    return rateUs;
}

}  // namespace tw
