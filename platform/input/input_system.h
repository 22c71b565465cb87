#pragma once
// The input step of the frame. At the start of the frame it collects the window's events
// (when there is a window) and makes the queued events this frame's input; in the input
// step it routes them through the event system.
#include <cstdint>
#include <map>
#include <vector>

#include "platform/core/frame_system.h"
#include "platform/input/input.h"

namespace tw {

class Application;
class SdlRenderDevice;

class InputSystem : public FrameSystem {
public:
    // `window` is null headless; then only the driver and tests queue input.
    InputSystem(Application& app, SdlRenderDevice* window) : app_(app), window_(window) {}

    void BeginFrame() override;
    void RouteInput() override;

private:
    void PumpWindowEvents();
    int PointerIdOf(std::int64_t finger, bool pressing);

    Application& app_;
    SdlRenderDevice* window_;
    std::vector<InputEvent> frameEvents_;
    bool textInputOn_ = false;
    std::map<std::int64_t, int> fingers_;
};

}  // namespace tw
