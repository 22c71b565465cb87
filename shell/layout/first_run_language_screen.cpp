/*
 * Builds the window in which a new player picks a language, and the `FirstTimeTranslation` that
 * runs it. Each language button calls its own set operation on that component, and OK closes the
 * window. The component is then handed to the translation handler, if the scene has one, so the
 * two can work together.
 */
#include "shell/layout/first_run_language_screen.h"

#include "localisation/first_time_translation.h"
#include "localisation/play_screen_objects.h"
#include "localisation/translation_handler.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/animate_window.h"
#include "shell/layout/shell_objects.h"
#include "shell/shell_ui_kit.h"

namespace tw {

namespace {

constexpr Vec2 kPanelSize{920, 1080};
constexpr Vec2 kLanguageButtonSize{390, 150};
// Two columns at -205 and 205 with buttons 390 wide leave 20 between them; rows 180 apart with
// buttons 150 high leave 30.
constexpr float kColumnX = 205;
constexpr float kFirstRowY = 280;
constexpr float kRowStep = 180;

// The operation of each language's button, in the enumeration's order.
constexpr void (FirstTimeTranslation::*kSetOperations[])() = {
    &FirstTimeTranslation::SetEnglish, &FirstTimeTranslation::SetPortuguese, &FirstTimeTranslation::SetSpanish,
    &FirstTimeTranslation::SetItalian, &FirstTimeTranslation::SetJapanese,   &FirstTimeTranslation::SetKorean,
};
constexpr const char* kPills[] = {"UI/Button.png", "UI/ButtonSky.png", "UI/ButtonLilac.png"};

void BuildLanguageButton(SceneObject& panel, FirstTimeTranslation& screen, std::size_t index) {
    // One index picks the language, its operation and its place in `selectedMarks`, so all three
    // must keep the same order. A new language needs its entry in `kSetOperations` as well, or the
    // lookup below runs past the end.
    const Languages language = kAllLanguages[index];
    const float x = index % 2 == 0 ? -kColumnX : kColumnX;
    // The integer division gives two buttons to a row. Index 5 goes to the right column, x = 205,
    // in row 2, y = 280 - 2 * 180 = -80, with pill 5 % 3 = 2, the lilac one.
    const float y = kFirstRowY - static_cast<float>(index / 2) * kRowStep;
    Button& button = MakePillButton(panel, std::string(LanguageName(language)), std::string(LanguageOwnName(language)),
                                    {x, y}, kLanguageButtonSize, kPills[index % 3]);
    button.onClick.AddPersistentCall(screen, kSetOperations[index]);
    SceneObject& mark = UiRect(button.object(), "Selected", {kLanguageButtonSize.x / 2 - 8, 56}, {72, 72});
    AddImage(mark, PackSprite(panel.app(), "UI/Icons/Check.png")).raycastTarget = false;
    // No language is marked by the builder; the marks are left to `FirstTimeTranslation`, which
    // gets them in button order.
    mark.SetActive(false);
    screen.selectedMarks.push_back(&mark);
}

}  // namespace

FirstTimeTranslation& BuildFirstRunLanguageScreen(SceneObject& ui) {
    Application& app = ui.app();
    PopUpWindow window = BuildPopUpWindow(ui, "LanguageSelectScreen", kPanelSize, "");
    window.closeButton->object().SetActive(false);  // the player confirms a language
    SceneObject& panel = *window.panel;
    // Kept outside the window, so the component stays active while the window is hidden.
    SceneObject& holder = app.CreateObject("FirstTimeTranslation", &ui);
    holder.AddRect();
    auto& screen = holder.AddComponent<FirstTimeTranslation>();
    screen.languageSelectScreen = window.window;
    screen.titleText = &WindowTitle(window);
    for (std::size_t i = 0; i < kAllLanguages.size(); ++i) BuildLanguageButton(panel, screen, i);

    Button& ok = MakePillButton(panel, "OkButton", "", {0, -300}, {480, 150}, "UI/ButtonMint.png");
    screen.okButton = &ok;
    screen.okText = &PillCaption(ok);
    ok.onClick.AddPersistentCall(*window.animateWindow, &AnimateWindow::CloseWindow);

    // Without a handler the screen is still built and returned, just not linked to one.
    // `PlayScreenObjects` is looked for on the handler's own object and gets the same pointer.
    if (TranslationHandler* handler = FindTranslationHandler(app)) {
        handler->firstTimeTranslation = &screen;
        if (auto* playScreen = handler->GetComponent<PlayScreenObjects>()) playScreen->firstTimeTranslation = &screen;
    }
    return screen;
}

}  // namespace tw
