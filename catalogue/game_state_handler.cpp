/*
 * Keeps the current editor screen and tells listeners whenever SetState is called. The first
 * handler to wake becomes the shared instance.
 */
#include "catalogue/game_state_handler.h"

namespace tw {

void GameStateHandler::RegisterOperations(OperationRegistry& registry) {
    // SetState is overloaded, so the cast picks the int form for registration.
    registry.Add("SetState", static_cast<void (GameStateHandler::*)(int)>(&GameStateHandler::SetState));
}

void GameStateHandler::Awake() {
    auto& shared = app().State<GameStateHandlerShared>();
    if (!shared.instance) shared.instance = this;
}

// Replaces any state set before Start, without raising the event.
void GameStateHandler::Start() { state = GameState::Dressing; }

void GameStateHandler::Fields(FieldVisitor& f) {
    TW_FIELDS(f, state);
    f.Hidden(onGameStateChanged);
}

void GameStateHandler::SetState(GameState newState) {
    switch (newState) {
        case GameState::Dressing:
        case GameState::SaveCharacter:
        case GameState::SceneCreation:
            state = newState;
            break;
    }
    // Also raised when the state stays the same.
    if (onGameStateChanged.HasListeners()) onGameStateChanged.Raise(this, {});
}

}  // namespace tw
