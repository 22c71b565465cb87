/*
 * Moves progress between the running game and the save file. Awake sets the paths, makes the store
 * and starts the first load; LoadData passes what it read to ApplySave, which spreads it over the
 * player character, the outfit catalogue and the daily tasks. Saving runs the other way: BuildSave
 * gathers a record from the same three and WriteSave hands its text to the store. Each of the
 * three references may be empty and is then skipped.
 */
#include "catalogue/save_script.h"

#include <system_error>

#include "carestate/care_state.h"
#include "catalogue/clothing_categories.h"
#include "catalogue/list_text.h"
#include "catalogue/outfits_handler.h"
#include "catalogue/player_character.h"
#include "platform/core/unsaved_progress.h"

namespace tw {

namespace {

// The load restores the clothing categories in the enumeration's order.
constexpr std::array<std::string_view, 5> kDragLoadOrder = {"Food", "DraggableShape", "Furniture", "SmallFurniture",
                                                            "SpeechBalloon"};

}  // namespace

void SaveScript::RegisterOperations(OperationRegistry& registry) {
    registry.Add("SaveGameData", &SaveScript::SaveGameData);
    registry.Add("LoadGameData", &SaveScript::LoadGameData);
}

// The order matters: the store is built from the folder and file names, and LoadGameData comes
// last because LoadData reads through the store. A folder that cannot be created is logged and
// does not stop the rest.
void SaveScript::Awake() {
    tempPath = app().options().paths.persistentData / "SaveGame";
    tempSavePath = tempPath / tempSaveName;
    std::error_code error;
    std::filesystem::create_directories(tempPath, error);
    if (error) log().Warning("Could not create the folder " + tempPath.string() + ": " + error.message());
    path = tempPath / saveName;
    store_ = std::make_shared<SaveFileStore>(tempPath, saveName, tempSaveName, log(), &app().writer());
    LoadGameData();
}

void SaveScript::Fields(FieldVisitor& f) {
    f("playerCharacter", playerCharacter);
    f("outfitsHandler", outfitsHandler);
    f("dailyTasks", dailyTasks);
    f("path", path);
    f("tempSavePath", tempSavePath);
    f("tempPath", tempPath);
    f("saveName", saveName);
    f("tempSaveName", tempSaveName);
    f.Computed("hasSaveData", [&] { return hasSaveData(app()); });
    f("executeOnce", executeOnce);
}

void SaveScript::SaveGameData() { StartTask(SaveData()); }

void SaveScript::LoadGameData() { StartTask(LoadData()); }

Task SaveScript::LoadData() {
    auto& shared = app().State<SaveScriptShared>();
    auto loaded = store_ ? store_->Load() : SaveFileStore::LoadResult{};
    if (loaded.save) {
        // Set here rather than taken from the file, so after a successful load the next save
        // writes true whatever the loaded record held.
        executeOnce = true;
        shared.hasSaveData = true;
        // Applied before the event is raised, so listeners find the coins, lists and daily tasks
        // already restored.
        ApplySave(*loaded.save);
        log().Info("Loaded the save!");
        if (onGameLoadedEvent.HasListeners()) onGameLoadedEvent.Raise(this, {true});
        CareStateOf(app()).itsReady = true;
    } else {
        if (onGameLoadedEvent.HasListeners()) onGameLoadedEvent.Raise(this, {false});
        shared.hasSaveData = false;
        // Raised with or without a save: it tells that reading is over, while hasSaveData tells
        // whether there was anything to read.
        CareStateOf(app()).itsReady = true;
        log().Warning("Save file does not exists");
    }
    // Enabled after ApplySave, so the player character already has its saved coins and rounds by
    // then.
    if (playerCharacter) playerCharacter->SetEnabled(true);
    co_await WaitNextFrame();
}

void SaveScript::ApplySave(const Save& save) {
    if (playerCharacter) {
        playerCharacter->SetCoins(save.coinAmmount);
        playerCharacter->SetGachaRounds(save.rollsAmmount);
    }
    if (outfitsHandler) {
        // The lookup returns null for an unknown name and its result is used unchecked, so each
        // name in kClothingCategories needs a save member. The same holds for the kinds in
        // kDragLoadOrder.
        for (const ClothingCategory& category : kClothingCategories)
            outfitsHandler->SetList(category.name, ConvertToOutfitInfo(save.*SaveClothingMember(category.name, false)),
                                    false);
        for (const ClothingCategory& category : kClothingCategories)
            outfitsHandler->SetList(category.name, ConvertToOutfitInfo(save.*SaveClothingMember(category.name, true)),
                                    true);
        for (const auto kind : kDragLoadOrder)
            outfitsHandler->SetDragList(kind, ConvertToDragData(save.*SaveDragMember(kind)));
        outfitsHandler->UpdateBackgroundList(ConvertToBackgroundData(save.backgroundDatas));
    }
    // Assigning a Save through this pointer copies just its DailyTasksValues part, replacing all
    // the counters and flags at once.
    if (DailyTasksValues* values = DailyTaskValues()) *values = save;
}

// A cast across to a second base of the component. It gives null both when the reference is empty
// and when the component is not a DailyTasksValues, so callers need a single check.
DailyTasksValues* SaveScript::DailyTaskValues() const { return dynamic_cast<DailyTasksValues*>(dailyTasks.get()); }

Save SaveScript::BuildSave() const {
    Save save;
    save.executeOnce = executeOnce;
    if (playerCharacter) {
        save.coinAmmount = playerCharacter->coins;
        save.rollsAmmount = playerCharacter->gachaRounds;
    }
    // Written as 0 each time, and ApplySave does not read it back.
    save.rollsADAmmount = 0;
    // Comes from the preferences, not from the loaded record; 0 when no value is stored there.
    save.saveId = app().prefs().GetInt("saveId", 0);
    // Without a catalogue each list below is passed on as null, and the CheckIf... writers turn
    // that into the member's text.
    const OutfitsHandler* catalogue = outfitsHandler.get();
    for (const auto category : kClothingListOrder) {
        save.*SaveClothingMember(category, false) =
            CheckIfListIsNull(catalogue ? catalogue->AskForList(category, false) : nullptr);
        save.*SaveClothingMember(category, true) =
            CheckIfListIsNull(catalogue ? catalogue->AskForList(category, true) : nullptr);
    }
    for (const auto kind : kDraggableKindNames)
        save.*SaveDragMember(kind) = CheckIfDragListIsNull(catalogue ? catalogue->GetDragList(kind) : nullptr);
    save.backgroundDatas = CheckIfBackgroundListIsNull(catalogue ? &catalogue->backgroundDatas : nullptr);
    // The cast limits the assignment to the base part, so the coins and lists filled in above stay
    // untouched.
    if (const DailyTasksValues* values = DailyTaskValues()) static_cast<DailyTasksValues&>(save) = *values;
    return save;
}

Task SaveScript::SaveData() {
    WriteSave();
    co_await WaitNextFrame();
}

// The saved event goes out even when the store is missing or the write failed; a failed write is
// announced through ReportUnsavedProgress instead.
void SaveScript::WriteSave() {
    if (store_ && !store_->Write(SaveToText(BuildSave()))) ReportUnsavedProgress(app(), tempPath);
    if (onGameSavedEvent.HasListeners()) onGameSavedEvent.Raise(this, {false});
}

OutfitList SaveScript::ConvertToOutfitInfo(std::string_view text) { return ReadOutfitListText(text); }

std::optional<DragList> SaveScript::ConvertToDragData(std::string_view text) { return ReadDragListText(text); }

std::optional<BackgroundList> SaveScript::ConvertToBackgroundData(std::string_view text) {
    return ReadBackgroundListText(text);
}

std::string SaveScript::CheckIfListIsNull(const OutfitList* list) { return WriteListText(list); }

std::string SaveScript::CheckIfDragListIsNull(const DragList* list) { return WriteListText(list); }

std::string SaveScript::CheckIfBackgroundListIsNull(const BackgroundList* list) { return WriteListText(list); }

}  // namespace tw
