#pragma once
// The bathroom's soap and shower head, dragged over the baby. While the soap is held the body
// foams; the shower's water rinses on one fixed step in five.
#include "platform/core/runtime.h"
#include "platform/input/pointer_event.h"

namespace tw {

class DragSoap : public ComponentOf<DragSoap>,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IPointerDownHandler {
public:
    static constexpr const char* kTypeName = "DragSoap";
    void Fields(FieldVisitor& f) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnPointerDown(PointerEventData&) override {}
    void OnDisable() override;
};

class DragChuveiro : public ComponentOf<DragChuveiro>,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IPointerDownHandler {
public:
    static constexpr const char* kTypeName = "DragChuveiro";
    static constexpr float kRinseStep = 5;
    void Fields(FieldVisitor& f) override;
    void FixedUpdate() override { fixedUpdateCount = fixedUpdateCount >= kRinseStep ? 1 : fixedUpdateCount + 1; }
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnPointerDown(PointerEventData&) override {}
    void OnDisable() override;

    float fixedUpdateCount = 0;

private:
    void ShowWater(bool on);
};

}  // namespace tw
