#pragma once
// One covered field of the introduction's scratch card: a tap on it scratches that field.
#include "platform/core/runtime.h"
#include "platform/input/pointer_event.h"

namespace tw {

class Introduction;

class ScratchField : public ComponentOf<ScratchField>, public IPointerDownHandler, public IPointerClickHandler {
public:
    static constexpr const char* kTypeName = "ScratchField";
    void Fields(FieldVisitor& f) override {
        TW_FIELDS(f, introduction, field);
    }
    void OnPointerDown(PointerEventData&) override {}  // takes the press, so the click is its own
    void OnPointerClick(PointerEventData& event) override;

    Ref<Introduction> introduction;
    int field = 0;
};

}  // namespace tw
