#pragma once
// The Work button keeps an eye on the running job: a badge on the button while the baby is at
// work, and the pay with its reward window the moment the time is up, wherever the player is.
#include "platform/core/runtime.h"

namespace tw {

class Tamago;

class JobWatch : public ComponentOf<JobWatch> {
public:
    static constexpr const char* kTypeName = "JobWatch";
    void Fields(FieldVisitor& f) override;
    void Update() override;

    Ref<Tamago> tamago;      // its careers pay
    Ref<SceneObject> badge;  // shown while a job runs
};

}  // namespace tw
