#include "catalogue/give_reward_for_update.h"

#include "catalogue/tamago_statics.h"

namespace tw {

namespace {
constexpr const char* kAlreadyRewardUpdate = "alreadyRewardUpdate";
}

void GiveRewardForUpdate::RegisterOperations(OperationRegistry& registry) {
    registry.Add("GiveTheUpdateReward", &GiveRewardForUpdate::GiveTheUpdateReward);
}

void GiveRewardForUpdate::Start() {
    if (app().prefs().HasKey(kAlreadyRewardUpdate) && rewardWindow) rewardWindow->SetActive(false);
}

void GiveRewardForUpdate::GiveTheUpdateReward() {
    app().State<TamagoStatics>().money += kReward;
    app().prefs().SetInt(kAlreadyRewardUpdate, 1);
    if (rewardWindow) rewardWindow->SetActive(false);
}

}  // namespace tw
