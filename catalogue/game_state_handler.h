#pragma once
// Which editor screen the dress-up mode shows: dressing, saving a character, or composing a
// scene. The banner and the bottom menu follow it.
#include "platform/core/runtime.h"

namespace tw {

class GameStateHandler;

struct onGameStateChangedEvent {};

struct GameStateHandlerShared {
    Ref<GameStateHandler> instance;  // the first handler created; the others follow it
};

class GameStateHandler : public ComponentOf<GameStateHandler> {
public:
    static constexpr const char* kTypeName = "GameStateHandler";
    enum class GameState { Dressing = 0, SaveCharacter = 1, SceneCreation = 2 };

    static void RegisterOperations(OperationRegistry& registry);
    void Awake() override;
    void Start() override;
    void Fields(FieldVisitor& f) override;

    static GameStateHandler* instance(Application& app) { return app.State<GameStateHandlerShared>().instance.get(); }

    // Keeps the state for a value outside the enumeration, but raises the event in any case.
    void SetState(GameState newState);
    void SetState(int newState) { SetState(static_cast<GameState>(newState)); }
    GameState GetGameState() const { return state; }

    GameState state = GameState::Dressing;
    Event<onGameStateChangedEvent> onGameStateChanged;
};

}  // namespace tw
