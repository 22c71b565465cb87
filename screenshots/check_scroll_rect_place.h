#pragma once
// Watches a scroll view's position and says when the player has scrolled it to an end, so
// the gallery pages in more pictures: the bottom, where a player looks for more, and the
// top, where the list has always asked for them.
#include "platform/core/runtime.h"

namespace tw {

class ScrollRect;

struct ScrollReachedEnd {
    bool didIt = false;
};

class CheckScrollRectPlace : public ComponentOf<CheckScrollRectPlace> {
public:
    static constexpr const char* kTypeName = "CheckScrollRectPlace";
    // How near an end (vertical position 0 at the bottom, 1 at the top) counts as reaching it.
    static constexpr float kEndMargin = 0.03f;

    static void RegisterOperations(OperationRegistry& registry) {
        registry.Add("CheckScrollRect", &CheckScrollRectPlace::CheckScrollRect);
    }
    void Fields(FieldVisitor& f) override;
    void LateUpdate() override;

    // Says so once per gesture: from the finger's press until the list has come to rest.
    void CheckScrollRect();

    Ref<ScrollRect> scrollRect;
    Event<ScrollReachedEnd> onScrollReachedEnd;

private:
    bool saidThisGesture_ = false;
};

}  // namespace tw
