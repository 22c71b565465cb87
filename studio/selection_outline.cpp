#include "studio/selection_outline.h"

#include <algorithm>

#include "platform/core/scene_object.h"
#include "platform/ui/image.h"
#include "studio/save_presets.h"

namespace tw {

void SelectionOutline::Fields(FieldVisitor& f) {
    TW_FIELDS(f, savePresets, frame);
}

// After the frame's moves, sizing and turns: the outline is the box round the object's
// rectangle as the interface sees it.
void SelectionOutline::LateUpdate() {
    if (!frame) return;
    SceneObject* selected = savePresets ? savePresets->currentClickedObject.get() : nullptr;
    RectTransform* rect = frame->rect();
    const bool shown = selected && selected->activeInHierarchy() && selected->rect() && rect;
    if (frame->activeSelf() != shown) frame->SetActive(shown);
    if (!shown) return;
    // A wide prop in a square rectangle: the box of what its picture covers.
    const auto* picture = selected->GetComponent<Image>();
    const Rect local = picture ? picture->DrawnRect(selected->LocalRect()) : selected->LocalRect();
    const Mat4 toHere = object().WorldMatrix().Inverse() * selected->WorldMatrix();
    Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (const Vec2 corner : {Vec2{local.x, local.y}, Vec2{local.x + local.width, local.y},
                              Vec2{local.x, local.y + local.height}, Vec2{local.x + local.width, local.y + local.height}}) {
        const Vec3 p = toHere.TransformPoint({corner.x, corner.y, 0});
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    const Rect here = object().LocalRect();
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->pivot = {0.5f, 0.5f};
    rect->anchoredPosition = {(low.x + high.x) / 2 - here.Center().x, (low.y + high.y) / 2 - here.Center().y};
    rect->sizeDelta = {high.x - low.x + 2 * kMargin, high.y - low.y + 2 * kMargin};
}

}  // namespace tw
