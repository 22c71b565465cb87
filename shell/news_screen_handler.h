#pragma once
// The news screen of the start screen: shown until the player ticks "don't show again", and
// once more after every install or update. A screen that must be answered first (the first
// start's language choice) keeps it back until it closes. It shows once per start, not again
// each time the player comes back to the start screen.
#include "platform/core/runtime.h"

namespace tw {

class Toggle;

struct NewsScreenShown {
    bool thisRun = false;
};

class NewsScreenHandler : public ComponentOf<NewsScreenHandler> {
public:
    static constexpr const char* kTypeName = "NewsScreenHandler";
    static void RegisterOperations(OperationRegistry& r) {
        r.Add("SetDontShowAgain", &NewsScreenHandler::SetDontShowAgain);
    }
    void Start() override;
    void Fields(FieldVisitor& f) override;

    // Remembers the toggle's choice; the news screen's close button calls it.
    void SetDontShowAgain();

    Ref<SceneObject> newsScreen;
    Ref<Toggle> dontShowAgain_Toggle;
    Ref<SceneObject> showAfter;  // may be none

private:
    Task ShowWhenFree();
};

}  // namespace tw
