#pragma once
// Short-lived effects that remove their own object after a fixed real time.
#include "platform/core/runtime.h"

namespace tw {

// Destroys its object `seconds` of real time after it is first active.
template <class Derived>
class DestroyAfterRealSeconds : public ComponentOf<Derived> {
public:
    void Start() override { this->StartTask(DestroyLater()); }

private:
    Task DestroyLater() {
        co_await WaitRealSeconds(Derived::kSeconds);
        this->app().Destroy(&this->object());
    }
};

// A pop-up effect such as a coin burst.
class SelfDestruct : public DestroyAfterRealSeconds<SelfDestruct> {
public:
    static constexpr const char* kTypeName = "SelfDestruct";
    static constexpr double kSeconds = 0.8;
};

// A finished particle effect.
class DestroyParticleOverTime : public DestroyAfterRealSeconds<DestroyParticleOverTime> {
public:
    static constexpr const char* kTypeName = "DestroyParticleOverTime";
    static constexpr double kSeconds = 2.0;
};

}  // namespace tw
