/*
 * Keeps an enabled graphic among the application's raycast targets, through the slot held in
 * raycastSlot_, and mixes colours channel by channel, alpha included, without clamping t.
 */
#include "platform/ui/graphic.h"

#include "platform/core/color_text.h"
#include "platform/render/raycast_targets.h"

namespace tw {

void Graphic::Fields(FieldVisitor& f) {
    f("color", color);
    f("raycastTarget", raycastTarget);
}

void Graphic::OnEnable() { app().State<RaycastTargets>().Add(*this, *this, raycastSlot_); }

void Graphic::OnDisable() { app().State<RaycastTargets>().Remove(raycastSlot_); }

Color LerpColor(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace tw
