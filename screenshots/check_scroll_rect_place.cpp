/*
 * Raises an event when a scroll position lands near either end of the list, then stays quiet until
 * LateUpdate finds the list released and at rest.
 */
#include "screenshots/check_scroll_rect_place.h"

#include "platform/ui/scroll_rect.h"

namespace tw {

void CheckScrollRectPlace::CheckScrollRect() {
    if (!scrollRect) return;
    const float position = scrollRect->verticalNormalizedPosition();
    // With a margin of 0.03, a position of 0.50 returns here while 0.02 and 0.98 go on.
    if (position > kEndMargin && position < 1 - kEndMargin) return;
    if (saidThisGesture_) return;
    saidThisGesture_ = true;
    if (onScrollReachedEnd.HasListeners()) onScrollReachedEnd.Raise(this, {true});
}

// A list still under the finger or gliding belongs to the same pull.
void CheckScrollRectPlace::LateUpdate() {
    if (!scrollRect || !saidThisGesture_) return;
    const Vec2 speed = scrollRect->velocity();
    if (!scrollRect->isDragging() && speed.x == 0 && speed.y == 0) saidThisGesture_ = false;
}

void CheckScrollRectPlace::Fields(FieldVisitor& f) {
    TW_FIELDS(f, scrollRect);
    f.Hidden(onScrollReachedEnd, saidThisGesture_);
}

}  // namespace tw
