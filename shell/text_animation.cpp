/*
 * Gathers the animators below its own object and triggers them in turn, without end.
 */
#include "shell/text_animation.h"

#include "platform/anim/animator.h"

namespace tw {

void TextAnimation::Start() {
    animators.clear();
    for (Animator* animator : object().GetComponentsInChildren<Animator>(true))
        if (&animator->object() != &object()) animators.push_back(animator);
    StartTask(Wave());
}

Task TextAnimation::Wave() {
    for (;;) {
        for (auto& animator : animators) {
            if (animator) animator->SetTrigger(kTrigger);
            co_await WaitSeconds(kStepSeconds);
        }
        // This wait also suspends the task when there are no animators; without it the loop would
        // spin and never yield.
        co_await WaitSeconds(kRestSeconds);
    }
}

}  // namespace tw
