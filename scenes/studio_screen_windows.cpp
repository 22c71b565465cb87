// The three windows an item button opens: watch an advert, buy with coins, or not enough
// coins. Each grows open and shrinks shut; a window's confirm button is "Logic/Yes".
#include "dressup/set_outfit.h"
#include "platform/audio/audio_source.h"
#include "platform/core/application.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "scenes/shell_objects.h"
#include "scenes/studio_screen_parts.h"
#include "shell/animate_window.h"
#include "shell/shell_ui_kit.h"

namespace tw {

namespace {

constexpr Vec2 kWindowSize{820, 640};

struct WindowText {
    const char* name;
    const char* title;
    const char* message;
    const char* picture;  // under the title
};

PopUpWindow MakeWindow(SceneObject& ui, const WindowText& text) {
    PopUpWindow window = BuildPopUpWindow(ui, text.name, kWindowSize, text.title);
    SceneObject& panel = *window.panel;
    Image& picture = AddImage(UiRect(panel, "Picture", {0, 80}, {140, 140}), PackSprite(ui.app(), text.picture));
    picture.raycastTarget = false;
    picture.preserveAspect = true;
    MakeLabel(panel, "Message", text.message, {0, -40}, {700, 110}, 40);
    return window;
}

Button& CloseButton(SceneObject& parent, const std::string& name, const std::string& caption, Vec2 position,
                    const PopUpWindow& window, std::string_view pill) {
    Button& button = MakePillButton(parent, name, caption, position, {300, 110}, pill);
    if (window.animateWindow) button.onClick.AddPersistentCall(*window.animateWindow, "AnimateWindow.CloseWindow");
    return button;
}

// "<window>/Logic" with the confirm button "Yes", which the item buttons wire at each tap,
// and "No". It sits straight under the window, so the whole window grows and shrinks. An item
// button clears the confirm's run-time listeners, so its click sound is part of the scene.
void AddChoice(const PopUpWindow& window, const std::string& yes, const std::string& no) {
    Application& app = window.panel->app();
    SceneObject& logic = UiRect(*window.window, "Logic", {0, -210}, {760, 130});
    if (window.animateWindow) window.animateWindow->objectToAnimate = window.window;
    Button& confirm = MakePillButton(logic, "Yes", yes, {170, 0}, {300, 110}, "UI/ButtonMint.png");
    confirm.onClick.RemoveAllListeners();
    if (SceneObject* click = app.Find("EventHandler/Sounds/Click"))
        if (auto* sound = click->GetComponent<AudioSource>()) confirm.onClick.AddPersistentCall(*sound, "AudioSource.Play");
    CloseButton(logic, "No", no, {-170, 0}, window, "UI/ButtonGrey.png");
}

}  // namespace

void BuildStudioWindows(StudioScreenParts& parts) {
    SetOutfit& setOutfit = *parts.setOutfit;
    PopUpWindow advert = MakeWindow(*parts.ui, {"ShowADToUnlockOutfit", "Free piece!",
                                                "Watch a short video to unlock it for good.", "UI/BadgeAD.png"});
    AddChoice(advert, "Watch", "Not now");
    setOutfit.showADToUnlockOutfit_UI = advert.window;

    PopUpWindow buy = MakeWindow(*parts.ui, {"ShowBuyOutfit", "Buy this piece?", "It is yours to wear forever.",
                                             "UI/Coin.png"});
    // The coin with the piece's price beside it, filled in by the tapped item button.
    SceneObject& picture = *buy.panel->Find("Picture");
    picture.rect()->anchoredPosition.x = -60;
    MakeLabel(*buy.panel, "PriceText", "", {112, 80}, {200, 110}, 80, TextAnchor::MiddleLeft, ShellColours::kInk,
              FontStyle::Bold);
    AddChoice(buy, "Buy", "Not now");
    setOutfit.showBuyOutfit_UI = buy.window;

    PopUpWindow poor = MakeWindow(*parts.ui, {"ShowNotEnoughCoins", "Not enough coins",
                                              "Spin the wheel and finish daily tasks to earn more.", "UI/Coin.png"});
    CloseButton(*poor.panel, "Ok", "OK", {0, -210}, poor, "UI/Button.png");
    setOutfit.showNotEnoughCoins_UI = poor.window;
}

}  // namespace tw
