/*
 * Saves the composed scene as a record in one JSON file: its number, the numbers of background and
 * frame, and a single text describing the placed objects. Adding, updating and deleting each read
 * the file afresh, change the document in memory, write it back and then call ShowScenes. Since
 * the document is local to the call, a failed write leaves nothing to undo. ReadFile also
 * refreshes HowManyScenesSaved from the preferences, which AddScene relies on when it picks the
 * next number.
 */
#include "studio/save_scene.h"

#include <algorithm>

#include "dressup/set_outfit.h"
#include "gamefiles/scene_paths.h"
#include "platform/core/application.h"
#include "platform/ui/image.h"
#include "shell/play_sound.h"
#include "shell/rate_us.h"
#include "studio/number_text.h"
#include "studio/save_presets.h"
#include "studio/scene_entries.h"
#include "studio/set_preset_outfit.h"
#include "studio/studio_objects.h"

namespace tw {

namespace {

// A missing or non-integer id gives nullopt and so matches no ID.
bool SameId(const Json& record, int id) { return WholeNumberMember(record, "sceneId") == id; }

// Tells two cases apart: 0 when there is no place, image or sprite, and nullopt when a sprite is
// shown but its name is not a number. PictureNumbers fails only on the second.
std::optional<int> SpriteNumberOf(const Ref<SceneObject>& place) {
    const Image* image = place ? place->GetComponent<Image>() : nullptr;
    if (!image || !image->sprite) return 0;  // nothing drawn yet: none
    return ParseWholeNumber(image->sprite->name);
}

}  // namespace

void SaveScene::RegisterOperations(OperationRegistry& registry) {
    registry.Add("AddScene", &SaveScene::AddScene);
    registry.Add("ShowScenes", &SaveScene::ShowScenes);
    registry.Add("InstantiateScene", &SaveScene::InstantiateScene);
    registry.Add("UpdateScene", &SaveScene::UpdateScene);
    registry.Add("DeleteScene", &SaveScene::DeleteScene);
    registry.Add("GetItemsInScene", &SaveScene::GetItemsInScene);
    registry.Add("CheckIfFileExists", &SaveScene::CheckIfFileExists);
    registry.Add("UpdateDefinitivePath", &SaveScene::UpdateDefinitivePath);
    registry.Add("ClearSceneCardsPlace", &SaveScene::ClearSceneCardsPlace);
}

// The rate-us prompt is built with the shell's windows, after the studio's.
void SaveScene::Awake() {
    // A reference that is already set is kept; the search by path is only the fallback, and rateUs
    // stays null if the prompt is not found.
    if (!rateUs)
        if (SceneObject* prompt = app().Find("Canvas/UI/RateUs")) rateUs = prompt->GetComponent<RateUs>();
}

void SaveScene::Fields(FieldVisitor& f) {
    f("savePresets", savePresets);
    f("setOutfit", setOutfit);
    f("setPresetOutfit", setPresetOutfit);
    f("rateUs", rateUs);
    f("playerPrefsSavedScenesName", playerPrefsSavedScenesName);
    f("definitivePath", definitivePath);
    f("HowManyScenesSaved", HowManyScenesSaved);
    f("whereToSpawnSceneCards", whereToSpawnSceneCards);
    f("sceneCardTemplate", sceneCardTemplate);
    f("sizeOnCard", sizeOnCard);
}

RecordFile SaveScene::File() const {
    return RecordFile(app().options().paths.persistentData / "SaveGame" / kFile, "scenes");
}

void SaveScene::UpdateDefinitivePath() {
    definitivePath = File().path().string();
    Preferences& prefs = app().prefs();
    // Stores a 0 on first use, so the key exists from then on, even before a scene has been saved.
    if (!prefs.HasKey(playerPrefsSavedScenesName)) prefs.SetInt(playerPrefsSavedScenesName, 0);
    HowManyScenesSaved = prefs.GetInt(playerPrefsSavedScenesName, 0);
}

void SaveScene::CheckIfFileExists() {
    UpdateDefinitivePath();
    File().Ensure(log());
}

std::optional<Json> SaveScene::ReadFile(std::string& error) {
    CheckIfFileExists();
    return File().Read(log(), error);
}

// Writes the two results only when both could be read, so on false the caller's values are
// untouched.
bool SaveScene::PictureNumbers(int& background, int& frame) const {
    if (!setOutfit) return false;
    const auto b = SpriteNumberOf(setOutfit->backgroundPlace);
    const auto f = SpriteNumberOf(setOutfit->comicFramePlace);
    if (!b || !f) return false;
    background = *b;
    frame = *f;
    return true;
}

void SaveScene::AddScene() {
    std::string error;
    std::optional<Json> document = ReadFile(error);
    int background = 0, frame = 0;
    // ReadFile leaves `error` empty on success, so a text set here marks the second way to fail
    // and one test below covers both.
    if (document && !PictureNumbers(background, frame))
        error = "the background or the frame is not named by its number";
    if (!document || !error.empty()) {
        log().Warning("Erro ao adicionar : " + error);
        return;
    }
    // Takes the larger of counter and file, so deleting the newest scene does not free its number:
    // counter 4 with highest record 3 gives 5.
    const int number = std::max(HowManyScenesSaved, File().HighestNumber(*document, "sceneId")) + 1;
    Json record = Json::object();
    record["sceneId"] = number;
    // Stored as JSON integers here, while UpdateScene stores the same two members as text. Code
    // that reads them has to accept both, as WholeNumberMember does with acceptText.
    record["backGroundID"] = background;
    record["comicFrameID"] = frame;
    record["sceneObjects"] = GetItemsInScene();
    File().Records(*document).push_back(std::move(record));
    if (!File().Write(*document, error)) {
        log().Warning("Erro ao adicionar : " + error);
        return;
    }
    // Raised only after the write succeeded, so a failed save uses up no number.
    HowManyScenesSaved = number;
    app().prefs().SetInt(playerPrefsSavedScenesName, number);
    ShowScenes();
    // The key makes the prompt a one-time matter. It is set after the first successful save
    // whether or not there was a prompt to show.
    if (!app().prefs().HasKey(kFirstSceneSaveKey)) {
        if (rateUs && rateUs->rateUs_UI) rateUs->rateUs_UI->SetActive(true);
        app().prefs().SetInt(kFirstSceneSaveKey, 1);
    }
    if (onSceneSavedEvent.HasListeners()) onSceneSavedEvent.Raise(this, {true});
}

// Joins the entries of the placed objects with "|" in child order, so three objects give two
// separators. A scene without objects, or without a place for them, gives an empty text.
std::string SaveScene::GetItemsInScene() {
    std::string text;
    if (!setOutfit || !setOutfit->spawnCopiesPlace) return text;
    for (SceneObject* child : LiveChildren(*setOutfit->spawnCopiesPlace)) {
        if (!text.empty()) text += '|';
        text += SceneEntryOf(*child);
    }
    return text;
}

void SaveScene::UpdateScene(int ID) {
    PlayClick();
    std::string error;
    std::optional<Json> document = ReadFile(error);
    int background = 0, frame = 0;
    if (document && !PictureNumbers(background, frame))
        error = "the background or the frame is not named by its number";
    if (!document || !error.empty()) {
        log().Warning("Erro de Atualização : " + error);
        return;
    }
    // Taken once before the loop, as the scene does not change while the records are searched.
    const std::string objects = GetItemsInScene();
    for (Json& record : File().Records(*document)) {
        if (!SameId(record, ID)) continue;
        // Only these three members are replaced; the scene's id and its place in the list stay.
        // The numbers go in as text, so background 4 becomes "4".
        record["backGroundID"] = std::to_string(background);
        record["comicFrameID"] = std::to_string(frame);
        record["sceneObjects"] = objects;
    }
    if (!File().Write(*document, error)) {
        log().Warning("Erro de Atualização : " + error);
        return;
    }
    ShowScenes();
}

// Needs nothing from the scene on screen, so it works even when the background or frame has no
// numeric name.
void SaveScene::DeleteScene(int ID) {
    PlayClick();
    std::string error;
    std::optional<Json> document = ReadFile(error);
    if (!document) {
        log().Warning("Could not delete scene " + std::to_string(ID) + ": " + error);
        return;
    }
    Json& records = File().Records(*document);
    const auto found = std::find_if(records.begin(), records.end(), [&](const Json& r) { return SameId(r, ID); });
    // An unknown ID removes nothing, but the file is still written and the cards are shown again.
    if (found != records.end()) records.erase(found);
    if (!File().Write(*document, error)) {
        log().Warning("Could not delete scene " + std::to_string(ID) + ": " + error);
        return;
    }
    ShowScenes();
}

void SaveScene::PlayClick() { PlaySoundAt(app(), ScenePaths::kClickSoundPath); }

}  // namespace tw
