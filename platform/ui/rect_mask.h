#pragma once
// Clips everything below it to its rectangle (the viewport of a scroll view).
#include "platform/core/runtime.h"
#include "platform/render/drawable.h"

namespace tw {

class RectMask2D : public ComponentOf<RectMask2D>, public ClipScope {
public:
    static constexpr const char* kTypeName = "RectMask2D";
    bool ClipsChildren() const override { return true; }
};

}  // namespace tw
