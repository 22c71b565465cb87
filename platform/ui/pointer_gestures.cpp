/*
 * Plays gestures by queueing input events and stepping the application, so a call returns only
 * after the frames it needs have run. ScreenPointOf supplies the pixel positions; the press, move
 * and release sequences are built on Pointer, which queues without stepping.
 */
#include "platform/ui/pointer_gestures.h"

#include <algorithm>

#include "platform/core/application.h"
#include "platform/input/input.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_system.h"

namespace tw {

namespace {
void Pointer(Application& app, InputEvent::Type type, Vec2 at) {
    InputEvent e;
    e.type = type;
    e.position = at;
    app.State<Input>().Push(e);
}

void MoveThenLift(Application& app, Vec2 from, Vec2 delta, int steps, bool restFirst) {
    // At least one move, which also keeps the division below from being by zero.
    steps = std::max(steps, 1);
    Pointer(app, InputEvent::Type::PointerDown, from);
    app.Step();
    for (int i = 1; i <= steps; ++i) {
        // Measured from the start, not added up, so rounding does not gather: 200 pixels in 4
        // steps stop at 50, 100, 150 and 200.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        Pointer(app, InputEvent::Type::PointerMove, from + delta * t);
        app.Step();
    }
    if (restFirst) {
        // Held still a little longer than a scroll list needs to forget the finger's speed.
        double rested = 0;
        // Waits on the same unscaled clock the scroll list counts with. The limit of 60 frames
        // ends the wait even if that clock stands still.
        for (int frame = 0; frame < 60 && rested < 1.5 * ScrollRect::kRestBeforeLift; ++frame) {
            app.Step();
            rested += app.clock().unscaledDeltaTime;
        }
    }
    Pointer(app, InputEvent::Type::PointerUp, from + delta);
    app.Step();
}

}  // namespace

Vec2 ScreenPointOf(Application& app, const SceneObject& object) {
    // Brings the layout up to date first, or a rectangle just changed would be measured at its old
    // place.
    RefreshInterfaceLayout(app);
    const Projection projection = Camera::ScreenProjection(app);
    Vec3 local{0, 0, 0};
    if (object.rect()) {
        const Vec2 c = object.LocalRect().Center();
        local = {c.x, c.y, 0};
    } else if (auto* sprite = object.GetComponent<SpriteRenderer>(); sprite && sprite->sprite) {
        const Vec2 c = sprite->LocalBounds().Center();
        local = {c.x, c.y, 0};
    } else if (auto* collider = object.GetComponent<Collider2D>()) {
        const Vec2 c = collider->Shape().center;
        // The collider's centre is used as a world position, so it skips the object's transform
        // and borrows only its depth.
        return projection.ToPixels({c.x, c.y, object.WorldPosition().z});
    }
    return projection.ToPixels(object.TransformPoint(local));
}

void Tap(Application& app, Vec2 screen) {
    Pointer(app, InputEvent::Type::PointerDown, screen);
    app.Step();
    Pointer(app, InputEvent::Type::PointerUp, screen);
    app.Step();
}

void DragGesture(Application& app, Vec2 from, Vec2 delta, int steps) { MoveThenLift(app, from, delta, steps, true); }

void FlickGesture(Application& app, Vec2 from, Vec2 delta, int steps) { MoveThenLift(app, from, delta, steps, false); }

void PressBack(Application& app) {
    InputEvent down;
    down.type = InputEvent::Type::KeyDown;
    down.key = Key::Escape;
    app.State<Input>().Push(down);
    app.Step();
    InputEvent up = down;
    up.type = InputEvent::Type::KeyUp;
    // The release is queued without a step and waits for the next frame the application runs.
    app.State<Input>().Push(up);
}

void TypeText(Application& app, const std::string& utf8) {
    InputEvent e;
    e.type = InputEvent::Type::Text;
    e.text = utf8;
    app.State<Input>().Push(e);
    app.Step();
}

}  // namespace tw
