#pragma once
// The base of interface elements that draw inside a canvas: a tint colour and whether
// pointer events stop at it. A control's press feedback multiplies in its own tint.
#include "platform/core/runtime.h"
#include "platform/render/drawable.h"

namespace tw {

class Graphic : public Component, public Drawable {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    Color stateTint = Color::White();  // set by the control this graphic shows

    void Fields(FieldVisitor& f) override;
    bool NeedsSortingScope() const override { return true; }
    bool IsRaycastTarget() const override { return raycastTarget; }
    bool DrawsWithinRect() const override { return true; }
    // While switched on, a graphic is among the pointer's raycast targets. Final, so that no
    // kind of graphic can leave the list stale by forgetting to call these.
    void OnEnable() final;
    void OnDisable() final;
    Color DrawColor() const {
        return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a};
    }

private:
    int raycastSlot_ = -1;
};

// Mixes `a` towards `b` by `t` (0..1).
Color LerpColor(Color a, Color b, float t);

}  // namespace tw
