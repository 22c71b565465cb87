/*
 * Links one button to one daily task by turning the enum value into the text key that DailyTasks
 * looks up; the done and claimed flags stay there and are read afresh on each enable.
 */
#include "rewards/claim_task_reward.h"

#include "platform/ui/button.h"
#include "rewards/daily_tasks.h"
#include "rewards/gui_size_ping_pong.h"

namespace tw {

void ClaimTaskReward::RegisterOperations(OperationRegistry& registry) {
    registry.Add("ClaimReward", &ClaimTaskReward::ClaimReward);
}

void ClaimTaskReward::Fields(FieldVisitor& f) {
    f.Computed("tasksNames", [&] { return std::string(DailyTasksNameText(tasksNames)); });
    TW_FIELDS(f, dailyTasks, claimedMark);
}

void ClaimTaskReward::ShowClaimedMark() {
    if (claimedMark && dailyTasks)
        claimedMark->SetActive(dailyTasks->GetClaimStatus(std::string(DailyTasksNameText(tasksNames))));
}

void ClaimTaskReward::OnEnable() {
    auto* button = GetComponent<Button>();
    if (!button || !dailyTasks) return;
    ShowClaimedMark();
    const std::string key(DailyTasksNameText(tasksNames));
    // Done but unclaimed is the only state that leaves the button live; an unfinished task and a
    // claimed one both fall through to DisableButton.
    if (dailyTasks->GetDoneStatus(key) && !dailyTasks->GetClaimStatus(key)) {
        button->SetInteractable(true);
        if (auto* pulse = GetComponent<GUISizePingPong>()) pulse->SetEnabled(true);
        return;
    }
    // Also ends a pulse left over from before the day reset, so an open task sits still.
    dailyTasks->DisableButton(button);
}

void ClaimTaskReward::ClaimReward() {
    if (tasksNames == DailyTasksNames::NONE || !dailyTasks) return;
    dailyTasks->ClaimPrize(std::string(DailyTasksNameText(tasksNames)), GetComponent<Button>());
    // Must follow ClaimPrize, which sets the claim flag that the mark is read from.
    ShowClaimedMark();
}

}  // namespace tw
