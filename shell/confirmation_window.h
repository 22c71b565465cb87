#pragma once
// "Delete this look?": the one question window of the screen, asked before something the
// player made is deleted. "Delete" runs what was asked for; "Cancel", the corner button and
// the back key leave everything as it was.
#include <functional>
#include <string>

#include "platform/core/runtime.h"

namespace tw {

class Text;
class ConfirmationWindow;

struct ConfirmationShared {
    Ref<ConfirmationWindow> window;  // the screen's, set by its builder
};

class ConfirmationWindow : public ComponentOf<ConfirmationWindow> {
public:
    static constexpr const char* kTypeName = "ConfirmationWindow";
    static void RegisterOperations(OperationRegistry& registry);
    void Fields(FieldVisitor& f) override;

    // Shows the question (a text key) and keeps `onYes` for "Delete".
    void Ask(const std::string& questionKey, std::function<void()> onYes);
    void Confirm();
    void Decline();

    Ref<SceneObject> window;
    Ref<Text> question;
    std::string questionKey;  // of the question shown

private:
    std::function<void()> onYes_;
};

// Asks the screen's question window before `onYes`; a screen without one runs it at once.
void AskFirst(Application& app, const std::string& questionKey, std::function<void()> onYes);

}  // namespace tw
