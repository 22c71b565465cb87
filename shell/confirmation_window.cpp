/*
 * Holds one pending action while the player answers a question. `Ask` stores the action and shows
 * the window, `Confirm` runs it and `Decline` drops it; asking again replaces an action still
 * waiting.
 */
#include "shell/confirmation_window.h"

#include "localisation/scene_texts.h"
#include "platform/core/application.h"
#include "platform/ui/text.h"
#include "shell/animate_window.h"

namespace tw {

void ConfirmationWindow::RegisterOperations(OperationRegistry& registry) {
    registry.Add("Confirm", &ConfirmationWindow::Confirm);
    registry.Add("Decline", &ConfirmationWindow::Decline);
}

void ConfirmationWindow::Fields(FieldVisitor& f) {
    TW_FIELDS(f, window, question, questionKey);
    f.Computed("asking", [&] { return static_cast<bool>(onYes_); });
}

void ConfirmationWindow::Ask(const std::string& key, std::function<void()> onYes) {
    questionKey = key;
    onYes_ = std::move(onYes);
    if (question) question->text = SceneText(app(), key);
    if (window) window->SetActive(true);
}

void ConfirmationWindow::Confirm() {
    // The action is taken out before anything else happens, so a second tap while the window
    // shrinks finds nothing to run. The close comes before the action, which therefore starts with
    // the window already on its way out.
    std::function<void()> yes = std::move(onYes_);
    onYes_ = nullptr;
    if (auto* animate = window ? window->GetComponent<AnimateWindow>() : nullptr) animate->CloseWindow();
    if (yes) yes();
}

void ConfirmationWindow::Decline() { onYes_ = nullptr; }

void AskFirst(Application& app, const std::string& questionKey, std::function<void()> onYes) {
    if (ConfirmationWindow* window = app.State<ConfirmationShared>().window.get())
        window->Ask(questionKey, std::move(onYes));
    else if (onYes)
        onYes();
}

}  // namespace tw
