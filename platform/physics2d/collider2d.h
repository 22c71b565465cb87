#pragma once
// 2D colliders on world and interface objects. Shapes live in the object's own plane and
// follow its world transform; a box on an interface object with no size set takes the size
// of the object's rectangle. Switching a collider off ends its contacts (exit callbacks).
#include <optional>

#include "platform/core/runtime.h"

namespace tw {

// A shape in world space (x, y).
struct WorldShape2D {
    enum class Kind { Box, Circle } kind = Kind::Box;
    Vec2 center;
    Vec2 axisX;  // box: half extent along its local x, in world units
    Vec2 axisY;
    float radius = 0;  // circle
};

class Collider2D : public Component {
public:
    bool isTrigger = false;
    Vec2 offset{0, 0};

    void Fields(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;
    virtual WorldShape2D Shape() const = 0;
    bool OverlapPoint(Vec2 worldPoint) const;
};

class BoxCollider2D : public ComponentOf<BoxCollider2D, Collider2D> {
public:
    static constexpr const char* kTypeName = "BoxCollider2D";
    Vec2 size{0, 0};  // local units; zero: the object's rectangle (or 1 × 1 without one)

    void Fields(FieldVisitor& f) override;
    WorldShape2D Shape() const override;
};

class CircleCollider2D : public ComponentOf<CircleCollider2D, Collider2D> {
public:
    static constexpr const char* kTypeName = "CircleCollider2D";
    float radius = 0.5f;  // local units, scaled by the larger axis

    void Fields(FieldVisitor& f) override;
    WorldShape2D Shape() const override;
};

}  // namespace tw
