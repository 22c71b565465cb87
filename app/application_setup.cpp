#include "app/application_setup.h"

#include "platform/core/application.h"
#include "scenes/probe_scene.h"

namespace tw {

void SetUpApplication(Application& app) {
    if (app.options().testScenes) RegisterProbeScene(app);
}

}  // namespace tw
