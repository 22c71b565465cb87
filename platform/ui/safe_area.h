#pragma once
// Fitting an interface rectangle to the screen's safe area: its anchors become the safe
// area's corners over the screen's size, so it keeps clear of notches and rounded corners
// (on the desktop the safe area is the whole window).
#include "platform/core/transform.h"
#include "platform/render/screen.h"

namespace tw {

inline void FitToSafeArea(RectTransform& rect, const Screen& screen) {
    if (screen.width <= 0 || screen.height <= 0) return;
    const Rect& safe = screen.safeArea;
    rect.anchorMin = {safe.x / screen.width, safe.y / screen.height};
    rect.anchorMax = {(safe.x + safe.width) / screen.width, (safe.y + safe.height) / screen.height};
}

}  // namespace tw
