// The shared text screen of the speech balloons: a field to type in and "OK", which the
// balloon that opened it takes over.
#include "localisation/bind_text.h"
#include "platform/core/application.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "shell/shell_ui_kit.h"
#include "shell/ui_objects.h"
#include "studio/layout/saved_studio_parts.h"

namespace tw {

// Builds the screen back to front: a dimmed backdrop, the panel with its title, then the field and
// the button over it. Captions start empty and get their text through BindText keys. parts must
// already hold the screen, its app, its ui root and uiObjects, since all are dereferenced
// unchecked.
void BuildInputTextScreen(SavedStudioParts& parts) {
    StudioScreenParts& screen = *parts.screen;
    Application& app = *screen.app;
    SceneObject& inputScreen = UiStretch(*screen.ui, "InputTextScreen");
    AddImage(inputScreen, nullptr, ShellColours::kDim);
    const Vec2 panelSize{920, 600};
    SceneObject& panel = UiRect(inputScreen, "Panel", {0, 120}, panelSize);
    AddImage(panel, PanelSprite(app, panelSize, 60));
    BindText(MakeLabel(panel, "Title", "", {0, 190}, {800, 100}, 60, TextAnchor::MiddleCenter, ShellColours::kTitle,
                       FontStyle::Bold),
             "inputText_Title_TEXT");

    // The field and "OK" are the screen's own children.
    const Vec2 fieldSize{780, 150};
    // Placed from the screen's origin, not the panel's: the panel is centred at y 120 and 600
    // high, so it spans -180 to 420, and the field at 130 and the button at -80 both fall inside
    // it.
    SceneObject& fieldObject = UiRect(inputScreen, "InputField", {0, 130}, fieldSize);
    auto& field = fieldObject.AddComponent<InputField>();
    field.targetGraphic = &AddImage(fieldObject, SlicedPackSprite(app, "UI/PanelSky.png", fieldSize, 60, 36));
    field.characterLimit = 60;
    SceneObject& area = UiStretch(fieldObject, "Text Area", Vec2{36, 12});
    Text& placeholder =
        BindText(AddLabel(UiStretch(area, "Placeholder"), "", 48, TextAnchor::MiddleLeft, {0.6f, 0.55f, 0.65f, 1}),
                 "inputText_Placeholder_TEXT");
    // Neither label takes presses, so a tap on the text reaches the field's own image beneath.
    placeholder.raycastTarget = false;
    field.placeholder = &placeholder;
    // Not bound to a key, because it shows what the player types.
    Text& typed = AddLabel(UiStretch(area, "Text"), "", 48, TextAnchor::MiddleLeft);
    typed.raycastTarget = false;
    field.textComponent = &typed;

    BindText(PillCaption(MakePillButton(inputScreen, "OK", "", {0, -80}, {320, 120}, "UI/ButtonMint.png")), "ok_TEXT");
    // Hidden once built; the reference in uiObjects is how other code reaches it.
    inputScreen.SetActive(false);
    screen.uiObjects->inputTextScreen = &inputScreen;
}

}  // namespace tw
