#pragma once
// The bathroom's soap and shower head, dragged over the baby. While the soap is held the body
// foams; the shower's water rinses on one fixed step in five. Let go, or found again on
// entering the bathroom, each is back in its place.
#include "platform/core/math.h"
#include "platform/core/runtime.h"
#include "platform/input/pointer_event.h"

namespace tw {

// Where a bathroom tool rests: its place as built, to which it returns.
class ToolPlace {
public:
    void Remember(Component& tool);
    void PutBack(Component& tool) const;
    Vec2 home;

private:
    bool known_ = false;
};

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
    void Awake() override { place.Remember(*this); }
    void OnEnable() override { place.PutBack(*this); }
    void OnDisable() override;

    ToolPlace place;
    bool isSoapDragging = false;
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
    void Awake() override { place.Remember(*this); }
    void OnEnable() override { place.PutBack(*this); }
    void OnDisable() override;

    float fixedUpdateCount = 0;
    ToolPlace place;
    bool isChuveiroDragging = false;  // held, and rinsing on this fixed step

private:
    void ShowWater(bool on);
};

}  // namespace tw
