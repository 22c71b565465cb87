#pragma once
// The save game: reads "savegame.save" once when created, announces the result, and
// rewrites the file behind a backup "temp.save" whenever it is asked to save.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/catalogue_records.h"
#include "catalogue/save_file_store.h"
#include "catalogue/save_record.h"
#include "gamefiles/save_folder.h"
#include "platform/core/runtime.h"

namespace tw {

class PlayerCharacter;
class OutfitsHandler;

struct onGameLoaded {
    bool gameLoaded = false;  // a save file was read
};

struct onGameSaved {
    bool gameLoaded = false;  // always false
};

// Shared by every save game of the application; the care mode reads it.
struct SaveScriptShared {
    bool hasSaveData = false;
};

class SaveScript : public ComponentOf<SaveScript> {
public:
    static constexpr const char* kTypeName = "SaveScript";
    static void RegisterOperations(OperationRegistry& registry);
    void Awake() override;
    void Fields(FieldVisitor& f) override;

    void SaveGameData();
    void LoadGameData();
    // Each does all its work when started, then waits one frame and ends.
    Task SaveData();
    // The save task's work, within the call: for callers that cannot start a task (a
    // component being destroyed) or must not wait for one.
    void WriteSave();
    Task LoadData();

    // List-text readers and writers.
    static OutfitList ConvertToOutfitInfo(std::string_view text);
    static std::optional<DragList> ConvertToDragData(std::string_view text);
    static std::optional<BackgroundList> ConvertToBackgroundData(std::string_view text);
    static std::string CheckIfListIsNull(const OutfitList* list);
    static std::string CheckIfDragListIsNull(const DragList* list);
    static std::string CheckIfBackgroundListIsNull(const BackgroundList* list);

    static bool hasSaveData(Application& app) { return app.State<SaveScriptShared>().hasSaveData; }

    // The record the next save writes.
    Save BuildSave() const;

    Ref<PlayerCharacter> playerCharacter;
    Ref<OutfitsHandler> outfitsHandler;
    // The daily tasks (rewards/ sits above the save game): a component that is also a
    // DailyTasksValues, whose counters and flags the save stores.
    Ref<Component> dailyTasks;
    std::filesystem::path path;
    std::filesystem::path tempSavePath;
    std::filesystem::path tempPath;
    std::string saveName = kSaveFileName;
    std::string tempSaveName = "temp.save";
    bool executeOnce = false;
    Event<onGameLoaded> onGameLoadedEvent;
    Event<onGameSaved> onGameSavedEvent;

private:
    void ApplySave(const Save& save);
    DailyTasksValues* DailyTaskValues() const;

    // Made on creation; a copied component makes its own.
    std::shared_ptr<SaveFileStore> store_;
};

}  // namespace tw
