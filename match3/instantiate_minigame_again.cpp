/*
 * Swaps the running copy of the minigame for a new one from a task owned by this object, which
 * must sit above the copy so that it outlives it.
 */
#include "match3/instantiate_minigame_again.h"

#include "match3/instantiate_minigame.h"

namespace tw {

void InstantiateMinigameAgain::RegisterOperations(OperationRegistry& r) {
    r.Add("PlayAgain", &InstantiateMinigameAgain::PlayAgain);
}

void InstantiateMinigameAgain::Fields(FieldVisitor& f) {
    TW_FIELDS(f, miniGame, placeToInstantiate);
}

void InstantiateMinigameAgain::PlayAgain() { StartTask(Replace()); }

Task InstantiateMinigameAgain::Replace() {
    placeToInstantiate = &object();
    if (SceneObject* old = object().Find(InstantiateMinigame::kCloneName)) app().Destroy(old);
    // Lets a frame pass after the destroy request, so the new copy, which takes the same name,
    // doesn't start beside the old one.
    co_await WaitNextFrame();
    if (!miniGame) co_return;
    SceneObject& clone = app().Instantiate(*miniGame, &object());
    clone.SetName(InstantiateMinigame::kCloneName);
    clone.SetActive(true);
}

}  // namespace tw
