#include "platform/ads_sdk/ad_overlay.h"

#include "platform/ads_sdk/simulated_ad_network.h"

namespace tw {

void AdOverlay::Inspect(Json& state) const {
    const auto* network = app().FindSystem<SimulatedAdNetwork>();
    if (!network) return;
    const auto showing = network->showing();
    state["kind"] = showing == SimulatedAdNetwork::Showing::RewardedVideo ? "rewardedVideo"
                    : showing == SimulatedAdNetwork::Showing::Interstitial ? "interstitial"
                                                                           : "none";
    state["secondsLeft"] = network->SecondsLeft();
    state["closable"] = network->CanClose();
}

void AdOverlay::Close() {
    if (auto* network = app().FindSystem<SimulatedAdNetwork>()) network->CloseAdvert();
}

}  // namespace tw
