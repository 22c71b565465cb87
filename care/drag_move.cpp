/*
 * Scales the pointer's pixel delta by the canvas's reference height over the screen's height and
 * adds it to the object's anchored position.
 */
#include "care/drag_move.h"

#include "platform/core/application.h"
#include "platform/input/pointer_event.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"

namespace tw {

void MoveByPointerDelta(Component& dragged, const PointerEventData& event) {
    RectTransform* rect = dragged.object().rect();
    if (!rect) return;
    const int height = dragged.app().State<Screen>().height;
    // Without a screen height the delta is used as it comes, which also avoids dividing by zero.
    const float unitsPerPixel = height > 0 ? Canvas::kReferenceHeight / static_cast<float>(height) : 1.0f;
    rect->anchoredPosition = rect->anchoredPosition + event.delta * unitsPerPixel;
}

}  // namespace tw
