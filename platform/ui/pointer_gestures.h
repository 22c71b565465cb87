#pragma once
// Gestures as a player makes them, fed through the real input path one frame at a time:
// what the driver's tap, drag, key and type commands do, and what tests use.
#include <optional>
#include <string>

#include "platform/core/math.h"

namespace tw {

class Application;
class SceneObject;

// The screen point (pixels from the lower-left corner) at the centre of an object: its
// rectangle, else its sprite, else its collider, else its position.
Vec2 ScreenPointOf(Application& app, const SceneObject& object);

// Press, one frame, release, one frame.
void Tap(Application& app, Vec2 screen);
// Press, one frame; `steps` moves of one frame each covering `delta` pixels; a rest of a few
// frames (so a scroll list stays where it was dragged); release, one frame.
void DragGesture(Application& app, Vec2 from, Vec2 delta, int steps = 10);
// The same without the rest: the release comes on the move, and a scroll list glides on.
void FlickGesture(Application& app, Vec2 from, Vec2 delta, int steps = 10);
// The back key (Escape), pressed for one frame.
void PressBack(Application& app);
// Text typed into whatever has the keyboard focus, then one frame.
void TypeText(Application& app, const std::string& utf8);

}  // namespace tw
