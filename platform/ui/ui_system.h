#pragma once
// Keeps the interface laid out: root canvases over the camera's view and the layout
// groups' children in place, at the start of the frame (for input and physics) and again
// just before drawing (after the frame's changes). Install it before the render system.
#include "platform/core/frame_system.h"

namespace tw {

class Application;

class UiSystem : public FrameSystem {
public:
    explicit UiSystem(Application& app) : app_(app) {}
    void BeginFrame() override { Refresh(); }
    void Render() override { Refresh(); }
    void Refresh();

private:
    Application& app_;
};

// Canvases fitted and layouts applied now (the driver calls this before it aims a tap).
void RefreshInterfaceLayout(Application& app);

}  // namespace tw
