/*
 * Moves its object between two x positions with the game state: Start subscribes Follow to the
 * handler's event, and Follow reads the state afresh on each call.
 */
#include "shell/mode_placement.h"

#include "catalogue/game_state_handler.h"
#include "platform/core/application.h"

namespace tw {

void ModePlacement::Fields(FieldVisitor& f) {
    TW_FIELDS(f, dressingX, modesX);
}

void ModePlacement::Start() {
    if (GameStateHandler* handler = GameStateHandler::instance(app()))
        handler->onGameStateChanged.Subscribe(*this, [this](Component*, const onGameStateChangedEvent&) { Follow(); });
    // Places the object at once, without waiting for a first change of state.
    Follow();
}

void ModePlacement::Follow() {
    const GameStateHandler* handler = GameStateHandler::instance(app());
    // Without a handler the dressing position holds.
    const bool dressing = !handler || handler->GetGameState() == GameStateHandler::GameState::Dressing;
    if (RectTransform* rect = object().rect()) rect->anchoredPosition.x = dressing ? dressingX : modesX;
}

}  // namespace tw
