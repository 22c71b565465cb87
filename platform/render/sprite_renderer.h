#pragma once
// A sprite in the world: its size is the sprite's pixels over its pixels-per-unit, placed
// by the object's full transform; drawn in its own sorting layer and order.
#include <string>

#include "platform/core/runtime.h"
#include "platform/render/drawable.h"
#include "platform/render/sprite.h"

namespace tw {

class SpriteRenderer : public ComponentOf<SpriteRenderer>, public Drawable {
public:
    static constexpr const char* kTypeName = "SpriteRenderer";

    SpritePtr sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    void Fields(FieldVisitor& f) override;
    void Draw(const DrawContext& context) override;
    std::optional<SortKey> OwnSortKey() const override;
    // The sprite's rectangle in the object's space (world units before the transform).
    Rect LocalBounds() const;
};

// Texture coordinates of a sprite's region in DrawQuad corner order.
std::array<Vec2, 4> SpriteUvs(const Sprite& sprite);

}  // namespace tw
