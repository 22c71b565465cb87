#pragma once
// Advert spins: within the day's allowance an advert that pays spins the wheel without
// spending the free spin. The first one made is shared (`Instance`).
#include "ads/rewarded_advert_request.h"
#include "platform/core/runtime.h"

namespace tw {

class GachaGiveMoreRowsAD;
class PlayerCharacter;
class SpinTheWheel;

struct GachaGiveMoreRowsADShared {
    Ref<GachaGiveMoreRowsAD> instance;
};

class GachaGiveMoreRowsAD : public ComponentOf<GachaGiveMoreRowsAD> {
public:
    static constexpr const char* kTypeName = "GachaGiveMoreRowsAD";
    static void RegisterOperations(OperationRegistry& registry);
    void Awake() override;
    void Fields(FieldVisitor& f) override;

    static GachaGiveMoreRowsAD* Instance(Application& app) {
        return app.State<GachaGiveMoreRowsADShared>().instance.get();
    }

    void UserChoseToWatchAd();
    void HandleUserEarnedReward();

    Ref<PlayerCharacter> playerCharacter;
    Ref<SpinTheWheel> spinTheWheel;

private:
    RewardedAdvertRequest advert_;
};

}  // namespace tw
