#pragma once
// A plainer reveal than the category list's: each child of a list appears one second after
// the one before.
#include "platform/core/runtime.h"

namespace tw {

class SlowlyEnableItems : public ComponentOf<SlowlyEnableItems> {
public:
    static constexpr const char* kTypeName = "SlowlyEnableItems";

    TaskHandle StartEnableSlowly(Ref<SceneObject> t) { return StartTask(EnableSlowly(t)); }
    Task EnableSlowly(Ref<SceneObject> t);
};

}  // namespace tw
