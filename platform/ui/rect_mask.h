#pragma once
// Clips everything below it to its rectangle (the viewport of a scroll view).
#include "platform/core/runtime.h"
#include "platform/render/drawable.h"

namespace tw {

class RectMask2D : public ComponentOf<RectMask2D>, public ClipScope {
public:
    static constexpr const char* kTypeName = "RectMask2D";
    bool ClipsChildren() const override { return true; }
    bool ItemsStayWithin() const override { return itemsStayWithin; }
    bool itemsStayWithin = false;  // set by the scroll view whose viewport this is

    void Fields(FieldVisitor& f) override { TW_FIELDS(f, itemsStayWithin); }
};

}  // namespace tw
