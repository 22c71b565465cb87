#pragma once
// One rewarded advert for one caller: it listens to the shared rewarded service for the one
// result that showing it brings, then stops listening, rewarded or not.
#include <functional>
#include <memory>

#include "platform/core/runtime.h"

namespace tw {

class RewardedAdvertRequest {
public:
    // Shows an advert unless one asked for by this request is still out; false (with a log
    // line) when there is no rewarded service. `onResult` hears whether it paid; with
    // `afterClose` a reward is told once the advert has left the screen, so what it pays for
    // happens where the player can see it.
    bool Show(Component& owner, std::function<void(bool reward)> onResult, bool afterClose = false);
    bool pending() const { return pending_; }

private:
    struct Watch;
    bool pending_ = false;
};

}  // namespace tw
