#pragma once
// The presentation layer with the "Showcase" scene registered: the scene that shows every
// kind of control, for the tests of the controls, the renderer and the driver's commands.
#include "scenes/showcase_scene.h"
#include "support/presentation_app.h"

namespace tw::testing {

struct ShowcaseApp : PresentationApp {
    ShowcaseApp() { RegisterShowcaseScene(**this); }
};

}  // namespace tw::testing
