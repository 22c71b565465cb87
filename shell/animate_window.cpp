#include "shell/animate_window.h"

#include "catalogue/scene_paths.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "shell/play_sound.h"
#include "shell/smooth_damp.h"

namespace tw {

void AnimateWindow::RegisterOperations(OperationRegistry& r) {
    r.Add("OpenWindow", &AnimateWindow::OpenWindow);
    r.Add("CloseWindow", &AnimateWindow::CloseWindow);
}

void AnimateWindow::OnEnable() {
    OpenWindow();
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
        SetScale({1, 1, 0});
        animateOut = true;
    }
    closing = true;
}

// Of the windows open at once, the one drawn last is in front.
bool AnimateWindow::InFront() const {
    const AnimateWindow* front = nullptr;
    for (const AnimateWindow* window : app().FindObjectsOfType<AnimateWindow>())
        if (!window->windowToHide || window->windowToHide->activeInHierarchy()) front = window;
    return front == this;
}

void AnimateWindow::Update() {
    // The back key closes the window in front; the one under it waits for the next press.
    if (app().State<Input>().BackPressed() && !closing && InFront()) CloseWindow();
    if (animateIn) {
        if (objectToAnimate && objectToAnimate->transform.localScale.x >= 1) {
            SetScale({1, 1, 0});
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
    const Vec3 scale = objectToAnimate->transform.localScale;
    const Vec2 current{scale.x, scale.y};
    const Vec2 next = SmoothDamp(current, current + Vec2{direction, direction}, velocity, speed,
                                 static_cast<float>(app().clock().deltaTime));
    SetScale({next.x, next.y, 0});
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
