// The settings window's "Export progress" and "Import progress", and the window that says what
// they did (and, for an import, asks first).
#include "localisation/bind_text.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shell/animate_window.h"
#include "shell/layout/shell_objects.h"
#include "shell/progress_transfer.h"
#include "shell/shell_ui_kit.h"

namespace tw {

namespace {

// At x -205 and 205 the two 395-wide buttons span -402.5 to -7.5 and 7.5 to 402.5, which leaves 15
// units between them inside the 880-wide settings panel. In height they fill -430 to -320, between
// the privacy button (down to -295) and the done button (up to -465).
constexpr Vec2 kProgressButtonSize{395, 110};
constexpr float kProgressButtonsY = -375;
constexpr Vec2 kWindowSize{880, 900};

}  // namespace

void BuildProgressTransfer(SceneObject& ui, SceneObject& configPanel) {
    Application& app = ui.app();
    PopUpWindow window = BuildPopUpWindow(ui, "ProgressWindow", kWindowSize, "");
    BindText(WindowTitle(window), "progress_TEXT");
    SceneObject& panel = *window.panel;
    Text& message = MakeLabel(panel, "Message", "", {0, 60}, {760, 520}, 38);

    // A message has one button; a question two.
    Button& ok = MakePillButton(panel, "OkButton", "", {0, -320}, {340, 120}, "UI/ButtonMint.png");
    BindText(PillCaption(ok), "okProgress_TEXT");
    ok.onClick.AddPersistentCall(*window.animateWindow, &AnimateWindow::CloseWindow);
    SceneObject& choice = UiRect(panel, "Choice", {0, -320}, {760, 120});
    Button& confirm = MakePillButton(choice, "ConfirmButton", "", {-190, 0}, {340, 120}, "UI/Button.png");
    BindText(PillCaption(confirm), "replace_TEXT");
    Button& cancel = MakePillButton(choice, "CancelButton", "", {190, 0}, {340, 120}, "UI/ButtonLilac.png");
    BindText(PillCaption(cancel), "cancelProgress_TEXT");
    cancel.onClick.AddPersistentCall(*window.animateWindow, &AnimateWindow::CloseWindow);
    // OK and the choice pair sit at the same height and overlap, so one of them has to be hidden
    // whenever the other shows. The window begins in its message form.
    choice.SetActive(false);

    // The component lives on an object of its own beside the window, so switching the window off
    // leaves it active and the settings buttons can still call it.
    SceneObject& holder = app.CreateObject("ProgressTransfer", &ui);
    holder.AddRect();
    auto& transfer = holder.AddComponent<ProgressTransfer>();
    transfer.window = window.window;
    transfer.message = &message;
    transfer.choice = &choice;
    transfer.okButton = &ok.object();
    // Unlike OK and cancel, confirm has no CloseWindow call of its own; what happens to the window
    // after it is up to ConfirmImport.
    confirm.onClick.AddPersistentCall(transfer, &ProgressTransfer::ConfirmImport);

    Button& exportButton = MakePillButton(configPanel, "ExportButton", "", {-205, kProgressButtonsY},
                                          kProgressButtonSize, "UI/ButtonLilac.png");
    BindText(PillCaption(exportButton), "exportProgress_ConfigurationMenu");
    exportButton.onClick.AddPersistentCall(transfer, &ProgressTransfer::ExportProgress);
    Button& importButton = MakePillButton(configPanel, "ImportButton", "", {205, kProgressButtonsY},
                                          kProgressButtonSize, "UI/ButtonLilac.png");
    BindText(PillCaption(importButton), "importProgress_ConfigurationMenu");
    importButton.onClick.AddPersistentCall(transfer, &ProgressTransfer::ImportProgress);
}

}  // namespace tw
