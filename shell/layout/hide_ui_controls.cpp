/*
 * Builds the two eye buttons and the `HideUi` they both drive. The hide button lives on the coin
 * display and the show button directly under `ui`, so the second can appear while the coin display
 * is away. Both carry a caption and share one look through `EyeButton`.
 */
#include "shell/layout/hide_ui_controls.h"

#include "localisation/bind_text.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_object.h"
#include "shell/layout/shell_objects.h"
#include "shell/hide_ui.h"
#include "shell/shell_ui_kit.h"
#include "shell/ui_objects.h"

namespace tw {

namespace {

constexpr float kButton = 120;  // as the top bar's other buttons

Button& EyeButton(SceneObject& parent, const std::string& name, const std::string& icon, const char* captionKey,
                  Vec2 position) {
    Button& button = MakeIconButton(parent, name, "UI/Icons/" + icon + ".png", position, kButton);
    // The caption's centre is at -120 / 2 - 14 = -74, just under the button's lower edge.
    BindText(MakeLabel(button.object(), "Caption", "", {0, -kButton / 2 - 14}, {190, 34}, 27, TextAnchor::MiddleCenter,
                       ShellColours::kInk, FontStyle::Bold),
             captionKey)
        .raycastTarget = false;
    return button;
}

}  // namespace

HideUi& BuildHideUiControls(SceneObject& ui, SceneObject& coinPlace, Vec2 topBarOffset, UIObjects& objects) {
    SceneObject& holder = CreateUiObject(ui, "HideUi", RectPlacement::Stretch());
    auto& hideUi = holder.AddComponent<HideUi>();

    Button& hide = EyeButton(coinPlace, "HideUiButton", "EyeOff", "button_HideUi_TEXT", topBarOffset);
    hide.onClick.AddPersistentCall(hideUi, &HideUi::HideAllUi);
    objects.hideUIButton = &hide.object();

    // Where the hide button was, over everything else; `HideUi` binds it when it starts.
    Vec2 showAt = coinPlace.rect() ? coinPlace.rect()->anchoredPosition + topBarOffset : topBarOffset;
    Button& show = EyeButton(ui, "ShowUiButton", "Eye", "button_ShowUi_TEXT", showAt);
    // An anchored position counts from the anchor, so the coin display's position is right for
    // this button only with the same anchor.
    if (coinPlace.rect())
        show.object().rect()->anchorMin = show.object().rect()->anchorMax = coinPlace.rect()->anchorMin;
    // Matches `HideUi::active`, which starts true with the interface showing.
    show.object().SetActive(false);
    // No click is added here: together with the listener `HideUi` adds, one press would toggle
    // twice and change nothing.
    hideUi.showUI = &show;
    return hideUi;
}

}  // namespace tw
