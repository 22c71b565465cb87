/*
 * Builds the question window and wires its two answers to `ConfirmationWindow`. Delete calls
 * `Confirm`, while Cancel only closes the window; `Decline` follows from the window being hidden,
 * whichever way that came about. After a confirmed answer that late `Decline` finds the action
 * already taken.
 */
#include "shell/layout/confirmation_window_build.h"

#include "localisation/bind_text.h"
#include "platform/core/application.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shell/animate_window.h"
#include "shell/layout/shell_objects.h"
#include "shell/confirmation_window.h"
#include "shell/shell_ui_kit.h"
#include "shell/shown_hidden_calls.h"

namespace tw {

namespace {
constexpr Vec2 kPanel{840, 560};
constexpr Vec2 kButton{330, 124};
}  // namespace

ConfirmationWindow& BuildConfirmationWindow(SceneObject& ui) {
    PopUpWindow window = BuildPopUpWindow(ui, "ConfirmationWindow", kPanel, "");
    auto& confirmation = window.window->AddComponent<ConfirmationWindow>();
    confirmation.window = window.window;
    // The question is the window's title, below the corner button.
    Text& question = WindowTitle(window);
    question.object().rect()->anchoredPosition.y = 60;
    // 840 - 120 gives a question 720 wide, 60 clear of the panel on each side.
    question.object().rect()->sizeDelta = {kPanel.x - 120, 200};
    confirmation.question = &question;
    // At x = -190 and 190 with a width of 330, the two buttons leave 50 between them and 65 to
    // each panel edge.
    Button& yes = MakePillButton(*window.panel, "DeleteButton", "", {-190, -150}, kButton);
    BindText(PillCaption(yes), "button_Delete_TEXT");
    yes.onClick.AddPersistentCall(confirmation, &ConfirmationWindow::Confirm);
    Button& no = MakePillButton(*window.panel, "CancelButton", "", {190, -150}, kButton, "UI/ButtonSky.png");
    BindText(PillCaption(no), "cancel_TEXT");
    no.onClick.AddPersistentCall(*window.animateWindow, &AnimateWindow::CloseWindow);
    // However it closes without "Delete", nothing is deleted.
    window.window->AddComponent<ShownHiddenCalls>().onHidden.AddPersistentCall(confirmation,
                                                                               &ConfirmationWindow::Decline);
    // From here on `AskFirst` finds this window; building another one would take its place.
    ui.app().State<ConfirmationShared>().window = &confirmation;
    return confirmation;
}

}  // namespace tw
