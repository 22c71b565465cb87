/*
 * Follows the game state: on SceneCreation it switches off the listed objects that are active and
 * remembers them, and on another state it switches just those back on.
 */
#include "studio/hide_in_scene_editor.h"

#include "catalogue/game_state_handler.h"
#include "platform/core/application.h"

namespace tw {

void HideInSceneEditor::Start() {
    if (GameStateHandler* handler = GameStateHandler::instance(app()))
        handler->onGameStateChanged.Subscribe(*this, [this](Component*, const onGameStateChangedEvent&) { Follow(); });
}

void HideInSceneEditor::Fields(FieldVisitor& f) {
    TW_FIELDS(f, objects);
    f.Hidden(putAway_);
}

void HideInSceneEditor::Follow() {
    const GameStateHandler* handler = GameStateHandler::instance(app());
    const bool editing = handler && handler->GetGameState() == GameStateHandler::GameState::SceneCreation;
    if (editing) {
        // Objects already inactive are not remembered, so they stay hidden afterwards; a repeated
        // SceneCreation event likewise adds no duplicates.
        for (const Ref<SceneObject>& object : objects)
            if (object && object->activeSelf()) {
                object->SetActive(false);
                putAway_.push_back(object);
            }
        return;
    }
    for (const Ref<SceneObject>& object : putAway_)
        if (object) object->SetActive(true);
    putAway_.clear();
}

}  // namespace tw
