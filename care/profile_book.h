#pragma once
// The baby's profile card: its name, its personality and what that means.
#include <array>
#include <string>
#include <vector>

#include "platform/core/runtime.h"

namespace tw {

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

// Loads a scene by name, leaving the care mode's loading state behind for the next visit. The
// back key goes to `backKeyScene` the same way (empty: not at all).
class ChangeScene : public ComponentOf<ChangeScene> {
public:
    static constexpr const char* kTypeName = "ChangeScene";
    static void RegisterOperations(OperationRegistry& r) { r.Add("ChangeToScene", &ChangeScene::ChangeToScene); }
    void Fields(FieldVisitor& f) override {
        f("objectsToDisable", objectsToDisable);
        f("backKeyScene", backKeyScene);
    }
    void Update() override;
    void ChangeToScene(std::string scene);

    std::vector<Ref<SceneObject>> objectsToDisable;
    std::string backKeyScene;
};

// In the menu and the studio: the care mode is not running.
class ThingsToDoOnPlay : public ComponentOf<ThingsToDoOnPlay> {
public:
    static constexpr const char* kTypeName = "ThingsToDoOnPlay";
    void Start() override;
};

}  // namespace tw
