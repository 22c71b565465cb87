/*
 * Pays a fixed reward into the running wallet and the saved baby, then records a preference that
 * hides the window at later starts.
 */
#include "catalogue/give_reward_for_update.h"

#include "carestate/baby_wallet.h"
#include "gamefiles/baby_save_store.h"

namespace tw {

namespace {
constexpr const char* kAlreadyRewardUpdate = "alreadyRewardUpdate";
}

void GiveRewardForUpdate::RegisterOperations(OperationRegistry& registry) {
    registry.Add("GiveTheUpdateReward", &GiveRewardForUpdate::GiveTheUpdateReward);
}

void GiveRewardForUpdate::Start() {
    // Only the key's presence counts, not its value.
    if (app().prefs().HasKey(kAlreadyRewardUpdate) && rewardWindow) rewardWindow->SetActive(false);
}

void GiveRewardForUpdate::GiveTheUpdateReward() {
    BabyWalletOf(app()).money += kReward;
    // A remembered baby starts from its file, so the reward goes there too.
    BabySaveStore store = BabySaveStoreOf(app());
    // With no baby loaded, only the running wallet is paid.
    if (auto baby = store.Load()) {
        // A saved 1500 becomes 2500, whatever the running wallet holds.
        baby->money += kReward;
        store.Write(*baby);
    }
    app().prefs().SetInt(kAlreadyRewardUpdate, 1);
    if (rewardWindow) rewardWindow->SetActive(false);
}

}  // namespace tw
