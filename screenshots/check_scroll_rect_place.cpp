/*
 * Turns scroll movement into an event raised near either end of the list.
 */
#include "screenshots/check_scroll_rect_place.h"

#include "platform/ui/scroll_rect.h"

namespace tw {

void CheckScrollRectPlace::CheckScrollRect() {
    if (!scrollRect) return;
    const float position = scrollRect->verticalNormalizedPosition();
    // With a margin of 0.03, 0.5 returns here while 0.02 and 0.98 go on.
    if (position > kEndMargin && position < 1 - kEndMargin) return;
    if (onScrollReachedEnd.HasListeners()) onScrollReachedEnd.Raise(this, {true});
}

void CheckScrollRectPlace::Fields(FieldVisitor& f) { f("scrollRect", scrollRect); }

}  // namespace tw
