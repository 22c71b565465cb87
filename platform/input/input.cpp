/*
 * Folds the queued events, in order, into the state that the polling methods read for one frame.
 * Held pointers and keys carry over between frames, while the down and up sets and the scroll sum
 * start empty each time.
 */
#include "platform/input/input.h"

#include <algorithm>

namespace tw {

std::vector<InputEvent> Input::BeginFrame() {
    std::vector<InputEvent> events = std::move(queued_);
    queued_.clear();
    downThisFrame_.clear();
    upThisFrame_.clear();
    keysDown_.clear();
    keysUp_.clear();
    scroll_ = 0;
    // An ended touch stays visible for the frame in which it ended and goes at the start of the
    // next.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == Touch::Phase::Ended; });
    for (Touch& t : touches_) {
        t.phase = Touch::Phase::Stationary;
        t.deltaPosition = {0, 0};
    }
    auto touch = [&](int id) -> Touch& {
        auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == id; });
        if (it != touches_.end()) return *it;
        touches_.push_back({id, {}, {}, Touch::Phase::Began});
        return touches_.back();
    };
    for (const InputEvent& e : events) {
        switch (e.type) {
            case InputEvent::Type::PointerDown: {
                held_.insert(e.pointerId);
                downThisFrame_.insert(e.pointerId);
                Touch& t = touch(e.pointerId);
                t.phase = Touch::Phase::Began;
                t.position = e.position;
                break;
            }
            case InputEvent::Type::PointerMove: {
                if (held_.count(e.pointerId)) {
                    Touch& t = touch(e.pointerId);
                    // Several moves in one frame add up: from x = 10 to 13 and then 18 gives a
                    // delta of 3 + 5 = 8.
                    t.deltaPosition = t.deltaPosition + (e.position - t.position);
                    t.position = e.position;
                    // A touch that begins and moves in the same frame keeps Began, so pollers do
                    // not miss its start.
                    if (t.phase != Touch::Phase::Began) t.phase = Touch::Phase::Moved;
                }
                break;
            }
            case InputEvent::Type::PointerUp: {
                held_.erase(e.pointerId);
                upThisFrame_.insert(e.pointerId);
                Touch& t = touch(e.pointerId);
                t.position = e.position;
                t.phase = Touch::Phase::Ended;
                break;
            }
            case InputEvent::Type::Scroll:
                scroll_ += e.scroll;
                break;
            case InputEvent::Type::KeyDown:
                // A repeated KeyDown for a key already held does not count as a new press.
                if (!keysHeld_.count(e.key)) keysDown_.insert(e.key);
                keysHeld_.insert(e.key);
                break;
            case InputEvent::Type::KeyUp:
                keysHeld_.erase(e.key);
                keysUp_.insert(e.key);
                break;
            case InputEvent::Type::Text:
            case InputEvent::Type::Composition:
                break;
        }
        const bool pointer = e.type == InputEvent::Type::PointerDown || e.type == InputEvent::Type::PointerMove ||
                             e.type == InputEvent::Type::PointerUp;
        // Follows pointer 0 even while it is not held, unlike the touches.
        if (pointer && e.pointerId == 0) mousePosition_ = e.position;
    }
    return events;
}

}  // namespace tw
