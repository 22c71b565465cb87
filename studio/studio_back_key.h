#pragma once
// The back key in the studio. Whatever covers the dressing screen goes first: an open window
// closes itself, an advert or a screen in front of everything keeps the key; the hidden
// interface comes back; "My looks" and the scene editor return to dressing. On the bare
// dressing screen the game is saved and the start screen opens.
#include <string>
#include <vector>

#include "platform/core/runtime.h"

namespace tw {

class HideUi;
class PlayerCharacter;
class SavePresets;

class StudioBackKey : public ComponentOf<StudioBackKey> {
public:
    static constexpr const char* kTypeName = "StudioBackKey";
    static void RegisterOperations(OperationRegistry& registry);
    void Update() override;
    void Fields(FieldVisitor& f) override;

    // What one press does now.
    void Back();

    Ref<SavePresets> savePresets;
    Ref<HideUi> hideUi;
    Ref<PlayerCharacter> playerCharacter;
    // Screens in front of the dressing screen that are no pop-up windows (the first start's
    // choice, the balloon text screen, the loading screen): while one shows, the key does nothing.
    std::vector<Ref<SceneObject>> coveringScreens;
    std::string startScene = "Play";

private:
    bool Covered() const;
};

}  // namespace tw
