/*
 * Plays a window's opening and closing as a change of scale on `objectToAnimate`. Opening and
 * closing only set the starting scale and raise `animateIn` or `animateOut`; `Update` then moves
 * the scale one step a frame, clears the flag at the end and, after a close, deactivates
 * `windowToHide`. `closing` stays set from the first close until the next opening, so a window
 * that is shrinking or shut ignores further closes and the back key.
 */
#include "shell/animate_window.h"

#include "gamefiles/scene_paths.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "shell/play_sound.h"
#include "shell/smooth_damp.h"

namespace tw {

void AnimateWindow::RegisterOperations(OperationRegistry& r) {
    r.Add("OpenWindow", &AnimateWindow::OpenWindow);
    r.Add("CloseWindow", &AnimateWindow::CloseWindow);
}

void AnimateWindow::OnEnable() {
    OpenWindow();
    // `OnEnable` runs at every showing, so without this test each one would add another listener
    // to the same button.
    if (closeButton && !(bound_.button == closeButton)) {
        closeButton->onClick.AddListener(*this, [this] { CloseWindow(); });
        bound_.button = closeButton;
    }
}

void AnimateWindow::OpenWindow() {
    SetScale({0, 0, 0});
    animateIn = true;
    PlaySoundAt(app(), ScenePaths::kOpenWindowSoundPath);
    closing = false;
}

void AnimateWindow::CloseWindow() {
    if (!closing) {
        // A window closed while still growing jumps to full size first. `animateIn` may still be
        // set then, but `Update` finds x at 1 and clears it before the first shrinking step.
        SetScale(kOpenScale);
        animateOut = true;
    }
    closing = true;
}

// Among the windows open when the key came (one it closed this frame still counts), the one
// drawn last: a higher canvas first, then the later in the hierarchy.
bool AnimateWindow::TopmostForBackKey() const {
    const long long frame = app().clock().frameCount;
    const AnimateWindow* top = nullptr;
    int topOrder = 0;
    for (const AnimateWindow* window : app().FindObjectsOfType<AnimateWindow>()) {
        // Without the frame test, a window below that updates later in the same frame would find
        // itself topmost and close too.
        if (window->closing && window->backKeyFrame_ != frame) continue;
        const Canvas* canvas = window->object().GetComponentInParent<Canvas>();
        const int order = canvas ? canvas->sortingOrder : 0;
        if (!top || order >= topOrder) {
            top = window;
            topOrder = order;
        }
    }
    return top == this;
}

void AnimateWindow::Update() {
    if (app().State<Input>().BackPressed() && !closing && TopmostForBackKey()) {
        backKeyFrame_ = app().clock().frameCount;
        // What the close button does (a store gives back the wallet it borrowed, ...).
        if (closeButton && closeButton->IsInteractable()) closeButton->Press();
        // Covers a button that is missing, not interactable or bound to something other than
        // closing.
        if (!closing) CloseWindow();
    }
    if (animateIn) {
        if (objectToAnimate && objectToAnimate->transform.localScale.x >= 1) {
            SetScale(kOpenScale);
            animateIn = false;
        } else {
            Step(+1);
        }
    }
    if (animateOut) {
        if (objectToAnimate && objectToAnimate->transform.localScale.x <= 0) {
            SetScale({0, 0, 0});
            animateOut = false;
            if (windowToHide) windowToHide->SetActive(false);
        } else {
            Step(-1);
        }
    }
}

void AnimateWindow::Step(float direction) {
    if (!objectToAnimate) {
        // Nothing to scale: finish at once so the window still closes.
        animateIn = false;
        if (animateOut && windowToHide) windowToHide->SetActive(false);
        animateOut = false;
        return;
    }
    // The target stays one unit ahead of the current scale, so the movement does not ease off near
    // 0 or 1. It can overshoot, say to 1.04, and `Update` sets it to exactly 1 a frame later.
    const Vec3 scale = objectToAnimate->transform.localScale;
    const Vec2 current{scale.x, scale.y};
    const Vec2 next = SmoothDamp(current, current + Vec2{direction, direction}, velocity, speed,
                                 static_cast<float>(app().clock().deltaTime));
    SetScale({next.x, next.y, kOpenScale.z});
}

void AnimateWindow::SetScale(Vec3 scale) {
    if (objectToAnimate) objectToAnimate->transform.localScale = scale;
}

void AnimateWindow::Fields(FieldVisitor& f) {
    f("timeToDoAnimation", timeToDoAnimation);
    f("closeButton", closeButton);
    f("objectToAnimate", objectToAnimate);
    f("windowToHide", windowToHide);
    f("speed", speed);
    f("animateIn", animateIn);
    f("animateOut", animateOut);
    f("closing", closing);
    f("velocity", velocity);
    if (objectToAnimate) f.Computed("scale", objectToAnimate->transform.localScale);
}

}  // namespace tw
