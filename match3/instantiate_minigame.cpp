/*
 * Opens and closes the minigame as a named copy of a template under a root object. The same
 * component serves on both sides: the opener uses its template and place fields, while the one
 * inside the game climbs to the root to find what to close or restart. The name kCloneName ties
 * these steps together, so a copy under another name would be neither found nor closed.
 */
#include "match3/instantiate_minigame.h"

#include "gamefiles/scene_paths.h"
#include "match3/instantiate_minigame_again.h"
#include "platform/audio/audio_source.h"

namespace tw {

namespace {

// An unset holder falls back to a lookup by path; null means there is no music to control, and
// callers test for it.
AudioSource* Music(Application& app, const Ref<SceneObject>& holder) {
    SceneObject* object = holder ? holder.get() : app.Find(ScenePaths::kEventHandler);
    return object ? object->GetComponent<AudioSource>() : nullptr;
}

}  // namespace

SceneObject& RootOf(SceneObject& object) {
    SceneObject* root = &object;
    while (root->parent()) root = root->parent();
    return *root;
}

void InstantiateMinigame::RegisterOperations(OperationRegistry& r) {
    r.Add("DecideToInstantiate", &InstantiateMinigame::DecideToInstantiate);
    r.Add("DecideToDestroy", &InstantiateMinigame::DecideToDestroy);
    r.Add("PlayAgain", &InstantiateMinigame::PlayAgain);
}

void InstantiateMinigame::Fields(FieldVisitor& f) {
    f("miniGame", miniGame);
    f("placeToInstantiate", placeToInstantiate);
    f("audioSource", audioSource);
}

// A copy already marked for destruction doesn't count as open, so the game can be reopened before
// the old copy is gone.
void InstantiateMinigame::DecideToInstantiate() {
    if (!miniGame || !placeToInstantiate) {
        log().Warning("InstantiateMinigame: no minigame or no place to open it");
        return;
    }
    // A second tap while the game is open would start a second board over the same handles.
    if (SceneObject* open = placeToInstantiate->Find(kCloneName); open && !open->destroyRequested()) return;
    SceneObject& clone = app().Instantiate(*miniGame, placeToInstantiate.get());
    clone.SetName(kCloneName);
    clone.SetActive(true);
    if (AudioSource* music = Music(app(), audioSource)) music->Stop();
}

void InstantiateMinigame::DecideToDestroy() {
    SceneObject& root = RootOf(object());
    placeToInstantiate = &root;
    if (AudioSource* music = Music(app(), audioSource)) music->Play();
    // Comes last because the copy being destroyed may hold this very component.
    if (SceneObject* open = root.Find(kCloneName)) app().Destroy(open);
}

void InstantiateMinigame::PlayAgain() {
    if (auto* again = RootOf(object()).GetComponent<InstantiateMinigameAgain>()) again->PlayAgain();
}

}  // namespace tw
