#pragma once
// The in-game capture button (lower-case "s"): a picture of the screen's size, without the
// interface, into the game's own gallery.
#include "platform/core/runtime.h"

namespace tw {

class TakeScreenshot : public ComponentOf<TakeScreenshot> {
public:
    static constexpr const char* kTypeName = "TakeScreenshot";
    static void RegisterOperations(OperationRegistry& registry) { registry.Add("DoIt", &TakeScreenshot::DoIt); }

    void DoIt();
};

}  // namespace tw
