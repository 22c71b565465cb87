#pragma once
// Nine small daily goals counted from other parts' events. A task is done when its counter
// reaches the target; its coins are claimed once; a new day resets everything.
#include <cstdint>
#include <string>
#include <string_view>

#include "gamefiles/daily_tasks_values.h"
#include "platform/core/runtime.h"
#include "rewards/daily_tasks_names.h"

namespace tw {

class PlayerCharacter;
class OutfitsHandler;
class SavePresets;
class SaveScene;
class Button;
class SpinTheWheel;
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
    // Ends a claim button's pulse and makes it inert at its normal size.
    void DisableButton(Button* button);
    void ResetValues();

    void SetCharacterSaved(int amount);
    void SetPetsSaved(int amount);
    void SetScenesSaved(int amount);
    void SetScreenshotsTaken(int amount);
    void SetOutfitBought(int amount);
    void SetOutfitAD(int amount);
    void SetWheelSpin(int amount);
    // The handler for the preset store's character-saved event: a save that happened counts
    // one baby or one character.
    void CountCharacterSaved(bool saved, bool isPet);

    // References set in the scene.
    Ref<PlayerCharacter> playerCharacter;
    Ref<OutfitsHandler> outfitsHandler;
    Ref<SpinTheWheel> spinTheWheel;
    Ref<SceneObject> heartParticles;
    Ref<SavePresets> savePresets;
    Ref<SaveScene> saveScene;
    Ref<ScreenShotHandler> screenShotHandler;

private:
    void Add(std::int32_t DailyTasksValues::*counter, int amount);
};

}  // namespace tw
