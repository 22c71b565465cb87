/*
 * Turns drag events over the baby into happiness. A drag starts the count at zero, and each event
 * that lands on the baby's shape slowly enough adds its length in canvas units; a full stretch
 * pays one lift and shows the happy face. Sleep and an open wardrobe block it.
 */
#include "care/stroke_baby.h"

#include <algorithm>
#include <cmath>

#include "care/mouth_collisor.h"
#include "care/tamago.h"
#include "care/wardrobe.h"
#include "platform/core/application.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"

namespace tw {

void StrokeBaby::Fields(FieldVisitor& f) {
    f("tamago", tamago);
    f("face", face);
    f("hit", hit);
    f.Hidden(wardrobe);
    f("stroked", stroked);
}

void StrokeBaby::OnBeginDrag(PointerEventData&) { stroked = 0; }

bool StrokeBaby::Over(const PointerEventData& event) const {
    if (!hit) return false;
    const Vec3 at = hit->InverseTransformPoint(Camera::ScreenProjection(app()).ToWorld(event.position, 0));
    const Rect rect = hit->LocalRect();
    return at.x >= rect.x && at.x <= rect.x + rect.width && at.y >= rect.y && at.y <= rect.y + rect.height;
}

void StrokeBaby::OnDrag(PointerEventData& event) {
    Tamago* baby = tamago.get();
    if (!baby || baby->isSleepTime || (wardrobe && wardrobe->isDressUpTime) || !Over(event)) return;
    const int height = app().State<Screen>().height;
    const float unitsPerPixel = height > 0 ? Canvas::kReferenceHeight / static_cast<float>(height) : 1.0f;
    const float moved = std::hypot(event.delta.x, event.delta.y) * unitsPerPixel;
    const float seconds = std::max(static_cast<float>(app().clock().unscaledDeltaTime), 1e-3f);
    // A fast event adds nothing but keeps what was stroked so far. At 60 frames a second the limit
    // is about 23 units a frame (1400 / 60).
    if (moved / seconds > kSlowest) return;
    stroked += moved;
    if (stroked < kStrokeLength) return;
    // The excess is dropped: 440 plus 20 pays one lift and restarts at 0, not 10.
    stroked = 0;
    baby->happy = std::min(100.0f, baby->happy + kHappier);
    if (face) face->StartHappyFace();
}

}  // namespace tw
