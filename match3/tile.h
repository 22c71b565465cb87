#pragma once
// One cell of the board: tapped to select, tapped beside the selected one to swap pictures,
// and the place a line of three or more equal pictures is looked for after a swap or a fall.
#include <array>
#include <span>
#include <vector>

#include "platform/core/runtime.h"
#include "platform/input/pointer_event.h"

namespace tw {

class SpriteRenderer;

class Tile : public ComponentOf<Tile>, public IColliderMouseHandler {
public:
    static constexpr const char* kTypeName = "Tile";
    static constexpr Color kSelectedColor{0.5f, 0.5f, 0.5f, 1};
    static constexpr std::array<Vec2, 4> kAdjacentDirections{Vec2{0, 1}, Vec2{0, -1}, Vec2{-1, 0}, Vec2{1, 0}};

    static void RegisterOperations(OperationRegistry& r);
    void Awake() override;
    void Fields(FieldVisitor& f) override;
    void OnMouseDown() override;

    void Tap() { OnMouseDown(); }
    void Select();
    void Deselect();
    void SwapSprite(SpriteRenderer& other);
    Tile* GetAdjacent(Vec2 direction) const;
    std::vector<Tile*> GetAllAdjacentTiles() const;
    std::vector<Tile*> FindMatch(Vec2 direction) const;
    void ClearMatch(std::span<const Vec2> directions);
    void ClearAllMatches();

    Ref<SpriteRenderer> render;
    bool isSelected = false;
    bool matchFound = false;

private:
    bool IsEmpty() const;
};

}  // namespace tw
