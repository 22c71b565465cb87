#pragma once
// Opens the minigame over the care screen (a copy of the "Match3" template, the music
// paused), closes it again (the music back), and asks for a fresh game.
#include "platform/core/runtime.h"

namespace tw {

class InstantiateMinigame : public ComponentOf<InstantiateMinigame> {
public:
    static constexpr const char* kTypeName = "InstantiateMinigame";
    static constexpr const char* kCloneName = "Match3(Clone)";

    static void RegisterOperations(OperationRegistry& r);
    void Fields(FieldVisitor& f) override;

    void DecideToInstantiate();
    void DecideToDestroy();
    void PlayAgain();

    Ref<SceneObject> miniGame;
    Ref<SceneObject> placeToInstantiate;
    Ref<SceneObject> audioSource;  // "EventHandler", whose source plays the music
};

// The root above `object`.
SceneObject& RootOf(SceneObject& object);

}  // namespace tw
