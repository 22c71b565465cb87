#pragma once
// Raw input of the frame and the polling view of it. The window (or the driver) queues
// events; at the start of each frame they become this frame's input: what is held, what was
// pressed or released during the frame, and where the pointer is. The input system then
// routes the same events to the interface.
#include <set>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace tw {

// The keys the game asks about. The Android back key arrives as Escape, as on phones.
enum class Key { Escape, Return, Backspace, Tab, Left, Right, Home, End, Delete };

struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, Scroll, KeyDown, KeyUp, Text, Composition };
    Type type = Type::PointerMove;
    int pointerId = 0;  // 0: the mouse, or the first finger
    Vec2 position;      // screen pixels from the lower-left corner
    float scroll = 0;   // wheel steps, positive away from the user
    Key key = Key::Escape;
    std::string text;  // UTF-8 typed or being composed
};

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    enum class Phase { Began, Moved, Stationary, Ended } phase = Phase::Began;
};

class Input {
public:
    void Push(InputEvent event) { queued_.push_back(std::move(event)); }
    bool HasQueued() const { return !queued_.empty(); }

    // --- polling -----------------------------------------------------------------------
    // Button 0 is the primary pointer (left mouse button or the first finger).
    bool GetMouseButton(int button) const { return button == 0 && held_.count(0); }
    bool GetMouseButtonDown(int button) const { return button == 0 && downThisFrame_.count(0); }
    bool GetMouseButtonUp(int button) const { return button == 0 && upThisFrame_.count(0); }
    Vec2 mousePosition() const { return mousePosition_; }
    bool GetKey(Key key) const { return keysHeld_.count(key) != 0; }
    bool GetKeyDown(Key key) const { return keysDown_.count(key) != 0; }
    bool GetKeyUp(Key key) const { return keysUp_.count(key) != 0; }
    // Escape on the desktop, the back key on a phone.
    bool BackPressed() const { return GetKeyDown(Key::Escape); }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const std::vector<Touch>& touches() const { return touches_; }
    float mouseScrollDelta() const { return scroll_; }

    // Makes the queued events this frame's input and returns them for routing.
    std::vector<InputEvent> BeginFrame();

private:
    std::vector<InputEvent> queued_;
    std::set<int> held_, downThisFrame_, upThisFrame_;
    std::set<Key> keysHeld_, keysDown_, keysUp_;
    std::vector<Touch> touches_;
    Vec2 mousePosition_;
    float scroll_ = 0;
};

}  // namespace tw
