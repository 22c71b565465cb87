#pragma once
// Stroking the baby: a slow drag over it (a tap talks, a quick sweep only moves it) raises its
// happiness a little for each stretch stroked, with its happy face.
#include "platform/core/runtime.h"
#include "platform/input/pointer_event.h"

namespace tw {

class MouthCollisor;
class Tamago;
class Wardrobe;

class StrokeBaby : public ComponentOf<StrokeBaby>, public IBeginDragHandler, public IDragHandler {
public:
    static constexpr const char* kTypeName = "StrokeBaby";
    static constexpr float kSlowest = 1400;      // canvas units a second; faster is a sweep
    static constexpr float kStrokeLength = 450;  // canvas units of stroking for one lift
    static constexpr float kHappier = 2;
    void Fields(FieldVisitor& f) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;

    Ref<Tamago> tamago;
    Ref<MouthCollisor> face;  // shows the happy face
    Ref<SceneObject> hit;     // the baby's own shape: strokes count only over it
    Ref<Wardrobe> wardrobe;   // open: no strokes
    float stroked = 0;        // canvas units since the last lift

private:
    bool Over(const PointerEventData& event) const;
};

}  // namespace tw
