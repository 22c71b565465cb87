#pragma once
// The baby's profile card: its name, its personality and what that means.
#include <array>
#include <string>
#include <vector>

#include "platform/core/runtime.h"

namespace tw {

class Button;
class Text;

class ProfileBook : public ComponentOf<ProfileBook> {
public:
    static constexpr const char* kTypeName = "ProfileBook";
    static const std::array<const char*, 3> kDescriptions;  // cute, shy, funny
    void OnEnable() override;
    void Update() override;  // a rename or a new personality shows while the card is open
    void Fields(FieldVisitor& f) override;
    void Refresh();

    Ref<SceneObject> tamago;
    Ref<Text> nameUItext, personalityUItext, descriptionUI;
    std::array<std::string, 3> description;

    ProfileBook();
};

// Loads a scene by name, leaving the care mode's loading state behind for the next visit.
// `LeaveCareMode` goes back to the screen the player came from. With `backKey` set the back key
// is the care screen's: an open window closes itself (the topmost), else the first open drawer
// of `drawerCloses` is closed by its button, else the care mode is left; the minigame, while
// open under `minigamePlace`, keeps the key for its own.
class ChangeScene : public ComponentOf<ChangeScene> {
public:
    static constexpr const char* kTypeName = "ChangeScene";
    static constexpr const char* kMinigame = "Match3(Clone)";
    static void RegisterOperations(OperationRegistry& r) {
        r.Add("ChangeToScene", &ChangeScene::ChangeToScene);
        r.Add("LeaveCareMode", &ChangeScene::LeaveCareMode);
    }
    void Fields(FieldVisitor& f) override;
    void Update() override;
    void ChangeToScene(std::string scene);
    void LeaveCareMode();

    std::vector<Ref<SceneObject>> objectsToDisable;
    bool backKey = false;
    std::vector<Ref<Button>> drawerCloses;
    Ref<SceneObject> minigamePlace;

private:
    void BackKey();
};

// In the menu and the studio: the care mode is not running; leaving it comes back here.
class ThingsToDoOnPlay : public ComponentOf<ThingsToDoOnPlay> {
public:
    static constexpr const char* kTypeName = "ThingsToDoOnPlay";
    void Start() override;
};

}  // namespace tw
