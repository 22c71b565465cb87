#pragma once
// The grid of tiles: made when the game opens with no two equal pictures side by side in a
// row and none equal to the tile made before it; emptied tiles are filled from above.
#include <cstdint>
#include <random>
#include <vector>

#include "platform/core/runtime.h"
#include "platform/render/sprite.h"

namespace tw {

class Tile;

class BoardManager : public ComponentOf<BoardManager> {
public:
    static constexpr const char* kTypeName = "BoardManager";
    static constexpr float kTileStep = 0.12f;    // world units between tile centres
    static constexpr float kShiftDelay = 0.03f;  // seconds per fallen row
    static constexpr int kPointsPerTile = 5;
    static constexpr int kTileSortingOrder = 3;

    void Awake() override;
    void Fields(FieldVisitor& f) override;

    void CreateBoard(float xOffset, float yOffset);
    Task FindNullTiles();
    Task ShiftTilesDown(int x, int yStart, float shiftDelay = kShiftDelay);
    SpritePtr GetNewSprite(int x, int y);
    // Several refills may run at once after a cascade; the board shifts while any does.
    bool IsShifting() const { return shifting_ > 0; }

    Tile* TileAt(int x, int y) const;
    SpritePtr SpriteAt(int x, int y) const;

    std::vector<SpritePtr> characters;
    Ref<SceneObject> tile;  // the template of one tile
    std::int32_t xSize = 8, ySize = 8;
    std::vector<Ref<SceneObject>> tiles;  // column by column: index x * ySize + y
    unsigned seed = 0;                    // 0: a fresh random seed

private:
    SpritePtr PickOneExcept(std::vector<SpritePtr> candidates, std::initializer_list<SpritePtr> without);
    void SetSpriteAt(int x, int y, SpritePtr sprite);
    std::mt19937 random_;
    int shifting_ = 0;
};

}  // namespace tw
