#pragma once
// A fresh game in place of the finished one: the old board goes, and a frame later a new
// copy of the template opens (60 moves, score 0).
#include "platform/core/runtime.h"

namespace tw {

class InstantiateMinigameAgain : public ComponentOf<InstantiateMinigameAgain> {
public:
    static constexpr const char* kTypeName = "InstantiateMinigameAgain";
    static void RegisterOperations(OperationRegistry& r);
    void Fields(FieldVisitor& f) override;
    void PlayAgain();

    Ref<SceneObject> miniGame;
    Ref<SceneObject> placeToInstantiate;

private:
    Task Replace();
};

}  // namespace tw
