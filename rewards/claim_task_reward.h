#pragma once
// One claim button of the tasks window: it pays its task's coins once the task is done, and
// each time the window opens it is live (and pulses) only while the task waits to be claimed.
#include "platform/core/runtime.h"
#include "rewards/daily_tasks_names.h"

namespace tw {

class DailyTasks;

class ClaimTaskReward : public ComponentOf<ClaimTaskReward> {
public:
    static constexpr const char* kTypeName = "ClaimTaskReward";
    static void RegisterOperations(OperationRegistry& registry);
    void OnEnable() override;
    void Fields(FieldVisitor& f) override;

    void ClaimReward();

    DailyTasksNames tasksNames = DailyTasksNames::NONE;
    Ref<DailyTasks> dailyTasks;
    Ref<SceneObject> claimedMark;  // shown once today's reward is claimed (may be unset)

private:
    void ShowClaimedMark();
};

}  // namespace tw
