/*
 * Places the bottom menu by writing its anchors once, in Start, and its anchored position whenever
 * the editor state changes or an operation asks. Both ChangeBottomMenuPosition overloads and the
 * state subscription end in MoveTo, and PositionOfCurrentState chooses among the three stored
 * places. Without a menu object or its rect, a move does nothing.
 */
#include "shell/bottom_menu_handler.h"

#include "catalogue/game_state_handler.h"
#include "platform/render/screen.h"

namespace tw {

void BottomMenuHandler::RegisterOperations(OperationRegistry& r) {
    // The method is overloaded, so each cast picks one signature, and the two get different
    // operation names.
    r.Add("ChangeBottomMenuPosition",
          static_cast<void (BottomMenuHandler::*)(bool)>(&BottomMenuHandler::ChangeBottomMenuPosition));
    r.Add("ChangeBottomMenuPositionTo",
          static_cast<void (BottomMenuHandler::*)(bool, float, float)>(&BottomMenuHandler::ChangeBottomMenuPosition));
}

void BottomMenuHandler::Awake() {
    auto& shared = app().State<BottomMenuHandlerShared>();
    if (!shared.Instance) shared.Instance = this;
}

void BottomMenuHandler::Start() {
    FitToSafeArea();
    // Start subscribes without moving the menu, which keeps its position until the first event or
    // call.
    if (GameStateHandler* states = GameStateHandler::instance(app()))
        states->onGameStateChanged.Subscribe(*this, [this](Component*, const onGameStateChangedEvent&) {
            MoveTo(PositionOfCurrentState());
        });
}

void BottomMenuHandler::FitToSafeArea() {
    if (!bottomMenu || !bottomMenu->rect()) return;
    const Screen& screen = app().State<Screen>();
    if (screen.width <= 0 || screen.height <= 0) return;
    const float w = static_cast<float>(screen.width);
    const float h = static_cast<float>(screen.height);
    const Rect& safe = screen.safeArea;
    RectTransform& rect = *bottomMenu->rect();
    // Anchors are fractions of the screen: with a height of 2400 and a safe area from y 60, 2250
    // high, they run from 0.025 to 0.9625. The size check above prevents a division by zero.
    rect.anchorMin = {safe.x / w, safe.y / h};
    rect.anchorMax = {(safe.x + safe.width) / w, (safe.y + safe.height) / h};
}

Vec2 BottomMenuHandler::PositionOfCurrentState() const {
    const GameStateHandler* states = GameStateHandler::instance(app());
    // With no GameStateHandler the state counts as Dressing, which shares the default place with
    // the other unlisted states.
    switch (states ? states->state : GameStateHandler::GameState::Dressing) {
        case GameStateHandler::GameState::SaveCharacter: return saveCharaterPosition;
        case GameStateHandler::GameState::SceneCreation: return saveScenePosition;
        default: return dressingPosition;
    }
}

void BottomMenuHandler::ChangeBottomMenuPosition(bool value) {
    MoveTo(value ? PositionOfCurrentState() : dressingPosition);
}

void BottomMenuHandler::ChangeBottomMenuPosition(bool value, float x, float y) {
    MoveTo(value ? Vec2{x, y} : dressingPosition);
}

void BottomMenuHandler::MoveTo(Vec2 position) {
    if (bottomMenu && bottomMenu->rect()) bottomMenu->rect()->anchoredPosition = position;
}

void BottomMenuHandler::Fields(FieldVisitor& f) {
    f("bottomMenu", bottomMenu);
    f.Computed("anchoredPosition", [&] {
        const RectTransform* rect = bottomMenu ? bottomMenu->rect() : nullptr;
        return rect ? InspectValue(rect->anchoredPosition) : Json(nullptr);
    });
    f("saveCharaterPosition", saveCharaterPosition);
    f("dressingPosition", dressingPosition);
    f("saveScenePosition", saveScenePosition);
}

}  // namespace tw
