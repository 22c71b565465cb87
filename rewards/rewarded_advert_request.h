#pragma once
// One rewarded advert for one caller: it listens to the shared rewarded service for the one
// result that showing it brings, then stops listening, rewarded or not.
#include <functional>

#include "platform/core/runtime.h"

namespace tw {

class RewardedAdvertRequest {
public:
    // Shows an advert unless one asked for by this request is still out; false (with a log
    // line) when there is no rewarded service. `onResult` hears whether it paid.
    bool Show(Component& owner, std::function<void(bool reward)> onResult);
    bool pending() const { return pending_; }

private:
    bool pending_ = false;
};

}  // namespace tw
