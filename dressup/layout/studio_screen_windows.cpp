// The three windows an item button opens: watch an advert, buy with coins, or not enough
// coins. Each grows open and shrinks shut; a window's confirm button is "Logic/Yes".
#include "catalogue/outfits_handler.h"
#include "dressup/layout/studio_screen_parts.h"
#include "dressup/new_piece_notice.h"
#include "dressup/set_outfit.h"
#include "gamefiles/scene_paths.h"
#include "localisation/bind_text.h"
#include "platform/audio/audio_source.h"
#include "platform/core/application.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_object.h"
#include "shell/animate_window.h"
#include "shell/layout/shell_objects.h"
#include "shell/shell_ui_kit.h"

namespace tw {

namespace {

constexpr Vec2 kWindowSize{820, 640};

struct WindowText {
    const char* name;
    const char* titleKey;
    const char* messageKey;
    const char* picture;  // under the title
};

PopUpWindow MakeWindow(SceneObject& ui, const WindowText& text) {
    Application& app = ui.app();
    PopUpWindow window = BuildPopUpWindow(ui, text.name, kWindowSize, "");
    BindText(WindowTitle(window), text.titleKey);
    SceneObject& panel = *window.panel;
    Image& picture = AddImage(UiRect(panel, "Picture", {0, 80}, {140, 140}), PackSprite(app, text.picture));
    picture.raycastTarget = false;
    picture.preserveAspect = true;
    BindText(MakeLabel(panel, "Message", "", {0, -40}, {700, 110}, 40), text.messageKey);
    return window;
}

Button& CloseButton(SceneObject& parent, const std::string& name, const char* captionKey, Vec2 position,
                    const PopUpWindow& window, std::string_view pill) {
    Button& button = MakePillButton(parent, name, "", position, {300, 110}, pill);
    BindText(PillCaption(button), captionKey);
    if (window.animateWindow) button.onClick.AddPersistentCall(*window.animateWindow, "AnimateWindow.CloseWindow");
    return button;
}

// "<window>/Logic" with the confirm button "Yes", which the item buttons wire at each tap,
// and "No". It sits straight under the window, so the whole window grows and shrinks. An item
// button clears the confirm's run-time listeners, so its click sound is part of the scene.
void AddChoice(const PopUpWindow& window, const char* yesKey, const char* noKey) {
    Application& app = window.panel->app();
    SceneObject& logic = UiRect(*window.window, "Logic", {0, -210}, {760, 130});
    if (window.animateWindow) window.animateWindow->objectToAnimate = window.window;
    Button& confirm = MakePillButton(logic, "Yes", "", {170, 0}, {300, 110}, "UI/ButtonMint.png");
    BindText(PillCaption(confirm), yesKey);
    confirm.onClick.RemoveAllListeners();
    if (SceneObject* click = app.Find(ScenePaths::kClickSoundPath))
        if (auto* sound = click->GetComponent<AudioSource>())
            confirm.onClick.AddPersistentCall(*sound, "AudioSource.Play");
    CloseButton(logic, "No", noKey, {-170, 0}, window, "UI/ButtonGrey.png");
}

// Under the top bar, over the room: the panel and its words take no taps.
void BuildNewPieceNotice(StudioScreenParts& parts) {
    Application& app = *parts.app;
    const Vec2 size{720, 120};
    SceneObject& panel = UiRect(*parts.ui, "NewPieceNotice", {0, -330}, size, {0.5f, 1});
    AddImage(panel, SlicedPackSprite(app, "UI/Panel.png", size, 60)).raycastTarget = false;
    BindText(MakeLabel(panel, "Text", "", {0, 0}, {size.x - 60, size.y - 30}, 44, TextAnchor::MiddleCenter,
                       ShellColours::kTitle, FontStyle::Bold),
             "newPartGot_TEXT")
        .raycastTarget = false;
    panel.SetActive(false);
    // On the wardrobe's object, which is always active; the panel is shown and hidden.
    auto& notice = parts.handler->AddComponent<NewPieceNotice>();
    notice.outfitsHandler = parts.handler->GetComponent<OutfitsHandler>();
    notice.notice = &panel;
}

}  // namespace

void BuildStudioWindows(StudioScreenParts& parts) {
    SetOutfit& setOutfit = *parts.setOutfit;
    PopUpWindow advert =
        MakeWindow(*parts.ui, {"ShowADToUnlockOutfit", "watchAD_Title_TEXT", "watchAD_TEXT", "UI/BadgeAD.png"});
    AddChoice(advert, "yes_TEXT", "no_TEXT");
    setOutfit.showADToUnlockOutfit_UI = advert.window;

    PopUpWindow buy = MakeWindow(*parts.ui, {"ShowBuyOutfit", "buyWindow_TEXT", "buyWindow_Desc_TEXT", "UI/Coin.png"});
    // The coin with the piece's price beside it, filled in by the tapped item button.
    SceneObject& picture = *buy.panel->Find("Picture");
    picture.rect()->anchoredPosition.x = -60;
    MakeLabel(*buy.panel, ScenePaths::kWindowPrice, "", {112, 80}, {200, 110}, 80, TextAnchor::MiddleLeft,
              ShellColours::kInk, FontStyle::Bold);
    AddChoice(buy, "buyWindow_YES_TEXT", "buyWindow_NO_TEXT");
    setOutfit.showBuyOutfit_UI = buy.window;

    PopUpWindow poor = MakeWindow(*parts.ui, {"ShowNotEnoughCoins", "buyWindow_NotEnoughCash_TEXT",
                                              "buyWindow_NotEnoughCash_Desc_TEXT", "UI/Coin.png"});
    CloseButton(*poor.panel, "Ok", "ok_TEXT", {0, -210}, poor, "UI/Button.png");
    setOutfit.showNotEnoughCoins_UI = poor.window;

    BuildNewPieceNotice(parts);
}

}  // namespace tw
