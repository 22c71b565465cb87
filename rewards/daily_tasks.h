#pragma once
// Nine small daily goals counted from other parts' events. A task is done when its counter
// reaches the target; its coins are claimed once; a new day resets everything.
#include <cstdint>
#include <string>
#include <string_view>

#include "catalogue/daily_tasks_values.h"
#include "platform/core/runtime.h"
#include "rewards/daily_tasks_names.h"

namespace tw {

class PlayerCharacter;
class OutfitsHandler;
class SavePresets;
class SaveScene;
class Button;
class ScreenShotHandler;

// The counters and flags (DailyTasksValues) are the component's own fields.
class DailyTasks : public ComponentOf<DailyTasks>, public DailyTasksValues {
public:
    static constexpr const char* kTypeName = "DailyTasks";

    struct TaskRule {
        std::string_view key;
        std::int32_t DailyTasksValues::*counter;
        std::int32_t target;
        std::int32_t reward;
        bool DailyTasksValues::*done;
        bool DailyTasksValues::*claim;
    };
    static const std::array<TaskRule, 9> kTasks;
    static const TaskRule* FindTask(std::string_view key);

    static void RegisterOperations(OperationRegistry& registry);
    void Awake() override;
    void Fields(FieldVisitor& f) override;

    // Pays a known task's reward and makes its button inert; hearts appear on the button in
    // any case. It checks no flag: the button's interactability allows one claim a day.
    void ClaimPrize(const std::string& task, Button* button);
    bool GetDoneStatus(const std::string& task) const;
    bool GetClaimStatus(const std::string& task) const;
    // Makes a claim button inert at its normal size. TODO(tasks window): also stop and disable
    // its size pulse (GUISizePingPong) once that component exists.
    void DisableButton(Button* button);
    void ResetValues();

    void SetCharacterSaved(int ammount);
    void SetPetsSaved(int ammount);
    void SetScenesSaved(int ammount);
    void SetScreenshotsTaken(int ammount);
    void SetOutfitBought(int ammount);
    void SetOutfitAD(int ammount);
    void SetWheelSpin(int ammount);

    // References set in the scene. TODO(later issues): spinTheWheel, with its event, once it
    // exists.
    Ref<PlayerCharacter> playerCharacter;
    Ref<OutfitsHandler> outfitsHandler;
    Ref<SceneObject> heartParticles;
    Ref<SavePresets> savePresets;
    Ref<SaveScene> saveScene;
    Ref<ScreenShotHandler> screenShotHandler;

private:
    void Add(std::int32_t DailyTasksValues::*counter, int ammount);
};

}  // namespace tw
