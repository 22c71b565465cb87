#pragma once
// A service that takes part in every frame (physics, input routing, rendering, asset
// completion, preferences flush). The application calls the steps in frame order.

namespace tw {

class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void BeginFrame() {}      // before the fixed steps: e.g. finished asset loads
    virtual void AfterFixedStep() {}  // after each fixed step: the trigger step
    virtual void RouteInput() {}      // after the fixed steps
    virtual void Render() {}          // after LateUpdate
    virtual void AfterRender() {}     // after OnPostRender: full-screen captures
    virtual void EndFrame() {}        // after the frame's destroys
};

}  // namespace tw
