#include "platform/ui/graphic.h"

#include "platform/render/color_text.h"

namespace tw {

void Graphic::Inspect(Json& state) const {
    state["color"] = ColorToHex(color);
    state["raycastTarget"] = raycastTarget;
}

Color LerpColor(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace tw
