#pragma once
// Switches off the animator on its object; the machine's animation calls it at its end.
#include "platform/core/runtime.h"

namespace tw {

class StopBallAnimation : public ComponentOf<StopBallAnimation> {
public:
    static constexpr const char* kTypeName = "StopBallAnimation";
    static void RegisterOperations(OperationRegistry& registry);
    void DisableTheaAnimation();
};

}  // namespace tw
