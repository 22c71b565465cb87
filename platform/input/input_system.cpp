/*
 * Turns SDL window events into the engine's input events and passes them to the event system.
 * BeginFrame has to run before RouteInput: it drains SDL into the shared Input state and keeps the
 * list Input returns, which RouteInput then sends on and empties. The finger map outlives the
 * frame, so a touch keeps one small pointer id from press to release. Without a window, just the
 * events queued by other code flow through, and text input is not switched.
 */
#include "platform/input/input_system.h"

#include <SDL.h>

#include "platform/core/application.h"
#include "platform/input/event_dispatch.h"
#include "platform/input/event_system.h"
#include "platform/render/screen.h"
#include "platform/render/sdl_render_device.h"

namespace tw {

namespace {

// Keys outside this list give nullopt, and the pump then drops the event.
std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_DELETE:
            return Key::Delete;
        default:
            return std::nullopt;
    }
}

}  // namespace

// Looks up the pointer id of a finger and assigns a new one only on a press. A motion or release
// of an unknown finger gives -1, which the pump skips.
int InputSystem::PointerIdOf(std::int64_t finger, bool pressing) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    if (!pressing) return -1;
    // The first finger down is pointer 0, like the mouse; the next take the lowest free id.
    int id = 0;
    // Tries 0, 1, 2 and so on; the break leaves before ++id, so id stays at the free value. With 0
    // and 2 in use, 0 is taken, 1 is free, and 1 is returned.
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (auto& [f, used] : fingers_) taken = taken || used == id;
        if (!taken) break;
    }
    fingers_[finger] = id;
    return id;
}

void InputSystem::PumpWindowEvents() {
    Input& input = app_.State<Input>();
    const float scale = window_->PixelsPerPoint();
    const float height = static_cast<float>(window_->height());
    // Window points (origin top-left) to screen pixels (origin lower-left).
    const float left = static_cast<float>(app_.State<Screen>().left);
    // With scale 2, height 1200 and left 100, the point (300, 100) becomes (500, 1000).
    auto toScreen = [&](int x, int y) { return Vec2{x * scale - left, height - y * scale}; };
    // SDL gives finger positions as fractions of the window, so they are multiplied by its size,
    // not by the points scale.
    auto fingerToScreen = [&](float nx, float ny) { return Vec2{nx * window_->width() - left, height - ny * height}; };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        InputEvent event;
        switch (e.type) {
            // Cases that end in continue skip the Push after the switch; those that break reach
            // it.
            case SDL_QUIT:
                app_.RequestQuit();
                continue;
            case SDL_APP_TERMINATING:
                // The system may end the process soon after this event, so the quit notice goes
                // out at once, ahead of the request.
                app_.NotifyQuit();
                app_.RequestQuit();
                continue;
            case SDL_APP_WILLENTERBACKGROUND:
                app_.NotifyPause(true);
                continue;
            case SDL_APP_DIDENTERFOREGROUND:
                app_.NotifyPause(false);
                continue;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Fingers arrive as touch events; the copies SDL makes as mouse events are skipped.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) continue;
                event.type =
                    e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp;
                event.position = toScreen(e.button.x, e.button.y);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) continue;
                event.type = InputEvent::Type::PointerMove;
                event.position = toScreen(e.motion.x, e.motion.y);
                break;
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID) continue;
                event.type = InputEvent::Type::Scroll;
                event.scroll = e.wheel.preciseY;
                // The position is SDL's current mouse state, in window points like the mouse
                // events, so the same conversion fits.
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                event.position = toScreen(x, y);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION:
                event.type = e.type == SDL_FINGERDOWN ? InputEvent::Type::PointerDown
                             : e.type == SDL_FINGERUP ? InputEvent::Type::PointerUp
                                                      : InputEvent::Type::PointerMove;
                event.pointerId = PointerIdOf(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
                if (event.pointerId < 0) continue;
                // Erased after the lookup, so the release still carries its id while the next
                // finger down can reuse it.
                if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
                event.position = fingerToScreen(e.tfinger.x, e.tfinger.y);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                auto key = KeyOf(e.key.keysym.sym);
                if (!key) continue;
                event.type = e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
                event.key = *key;
                break;
            }
            case SDL_TEXTINPUT:
                event.type = InputEvent::Type::Text;
                event.text = e.text.text;
                break;
            case SDL_TEXTEDITING:
                event.type = InputEvent::Type::Composition;
                event.text = e.edit.text;
                break;
            default:
                continue;
        }
        input.Push(std::move(event));
    }
}

void InputSystem::BeginFrame() {
    if (window_) PumpWindowEvents();
    frameEvents_ = app_.State<Input>().BeginFrame();
}

void InputSystem::RouteInput() {
    EventSystem& events = app_.State<EventSystem>();
    for (const InputEvent& e : frameEvents_) events.Process(app_, e);
    frameEvents_.clear();
    // Has to follow the loop, so that held colliders are judged after this frame's presses and
    // releases.
    events.AfterEvents();
    if (window_) {
        // The on-screen keyboard and the IME follow the focus of a text field.
        const bool wantText = EventHandlerObject<ITextInputHandler>(events.currentSelectedGameObject()) != nullptr;
        // SDL is called only when the wanted state changes. With nothing selected the search gives
        // null, which turns text input off.
        if (wantText != textInputOn_) {
            if (wantText)
                SDL_StartTextInput();
            else
                SDL_StopTextInput();
            textInputOn_ = wantText;
        }
    }
}

}  // namespace tw
