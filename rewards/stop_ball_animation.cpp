/*
 * Offers a named operation that disables the Animator on its own object and does nothing when
 * there is none.
 */
#include "rewards/stop_ball_animation.h"

#include "platform/anim/animator.h"

namespace tw {

void StopBallAnimation::RegisterOperations(OperationRegistry& registry) {
    registry.Add("DisableTheaAnimation", &StopBallAnimation::DisableTheaAnimation);
}

void StopBallAnimation::DisableTheaAnimation() {
    if (auto* animator = GetComponent<Animator>()) animator->SetEnabled(false);
}

}  // namespace tw
