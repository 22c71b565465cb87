#pragma once
// The scene store: the pictures composed in the scene editor ("scenes.save"), saved with the
// placed objects as text, listed as cards with a miniature, reopened, overwritten, deleted.
#include <string>

#include "platform/core/runtime.h"
#include "studio/record_file.h"

namespace tw {

class RateUs;
class SavePresets;
class SetOutfit;
class SetPresetOutfit;

struct onSceneSaved {
    bool saved = false;
};

class SaveScene : public ComponentOf<SaveScene> {
public:
    static constexpr const char* kTypeName = "SaveScene";
    static constexpr const char* kFile = "scenes.save";
    static constexpr const char* kFirstSceneSaveKey = "firstSceneSave";

    static void RegisterOperations(OperationRegistry& registry);
    void Awake() override;
    void Fields(FieldVisitor& f) override;

    void AddScene();
    void ShowScenes();
    void InstantiateScene(int sceneID);
    void UpdateScene(int ID);
    void DeleteScene(int ID);
    // The placed objects of the editor's picture as text, back to front.
    std::string GetItemsInScene();
    void CheckIfFileExists();
    void UpdateDefinitivePath();
    void ClearSceneCardsPlace();

    // --- fields, in order --------------------------------------------------------------
    Ref<SavePresets> savePresets;
    Ref<SetOutfit> setOutfit;
    Ref<SetPresetOutfit> setPresetOutfit;
    Ref<RateUs> rateUs;
    std::string playerPrefsSavedScenesName = "HowManyScenes";
    std::string definitivePath;
    int HowManyScenesSaved = 0;
    Ref<SceneObject> whereToSpawnSceneCards;
    Ref<SceneObject> sceneCardTemplate;
    Event<onSceneSaved> onSceneSavedEvent;
    float sizeOnCard = 0.3f;

private:
    RecordFile File() const;
    std::optional<Json> ReadFile(std::string& error);
    // The sprite names of the background and the frame as numbers; false if one is not.
    bool PictureNumbers(int& background, int& frame) const;
    // Draws a record's picture under `place` (the editor's, or a card's at `scale`); false
    // when an entry is malformed (what was made before it stays).
    bool BuildPicture(const Json& record, SceneObject& objectsParent, SceneObject* background, SceneObject* frame,
                      float scale, bool onCard);
    void MakeCard(const Json& record);
    // Shrinks shut the window the cards are listed in.
    void CloseSceneList();
    void PlayClick();
};

}  // namespace tw
