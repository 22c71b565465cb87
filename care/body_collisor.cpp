/*
 * Makes soap bubbles on the body and keeps count of them. The physics callback adds one to
 * totalBubbles for each bubble made, and BubbleRinsed takes one off until the last triggers the
 * sparkle.
 */
#include "care/body_collisor.h"

#include "care/drag_tools.h"
#include "platform/anim/particle_system.h"
#include "platform/core/application.h"
#include "platform/physics2d/collider2d.h"

namespace tw {

void BodyCollisor::Fields(FieldVisitor& f) {
    f("bubbles", bubbles);
    f.Hidden(soap);
    f("sparkle", sparkle);
    f("fixedUpdateCount", fixedUpdateCount);
    f("totalBubbles", totalBubbles);
}

void BodyCollisor::OnTriggerStay2D(Collider2D& other) {
    // Only the soap foams: the bubbles and dirt spots lying on the body touch it too.
    if (!other.GetComponent<DragSoap>() || !bubbles) return;
    // FixedUpdate cycles the count 1, 2, 1, 2, so a steady touch foams on alternate steps.
    if (!soap || !soap->isSoapDragging || fixedUpdateCount != 2 || totalBubbles > kMaxBubbles) return;
    const Vec3 at = other.object().WorldPosition();
    app().Instantiate(*bubbles, &object(), {at.x, at.y, 0}, {0, 0, 0});
    ++totalBubbles;
}

void BodyCollisor::BubbleRinsed() {
    if (--totalBubbles > 0 || !sparkle) return;
    sparkle->SetActive(true);
    if (auto* particles = sparkle->GetComponent<ParticleSystem>()) particles->Play();
}

}  // namespace tw
