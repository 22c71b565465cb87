#pragma once
// A one-time reward after an update, paid into the care mode's wallet.
#include "platform/core/runtime.h"

namespace tw {

class GiveRewardForUpdate : public ComponentOf<GiveRewardForUpdate> {
public:
    static constexpr const char* kTypeName = "GiveRewardForUpdate";
    static constexpr int kReward = 1000;

    static void RegisterOperations(OperationRegistry& registry);
    void Start() override;
    void Fields(FieldVisitor& f) override { TW_FIELDS(f, rewardWindow); }
    void GiveTheUpdateReward();

    Ref<SceneObject> rewardWindow;
};

}  // namespace tw
