/*
 * Assembles the game on an Application: the asset catalogue, then presentation, then the scenes.
 * Test scenes depend on an option, the unsaved-progress notice on presentation having succeeded.
 * Scenes are registered even when it failed, so a headless caller can carry on.
 */
#include "app/application_setup.h"

#include "platform/assets/asset_catalogue.h"
#include "platform/core/application.h"
#include "platform/services/presentation_setup.h"
#include "scenes/care_scene.h"
#include "scenes/play_scene.h"
#include "scenes/probe_scene.h"
#include "scenes/showcase_scene.h"
#include "scenes/studio_scene.h"
#include "shell/unsaved_progress_notice.h"

namespace tw {

bool SetUpApplication(Application& app) {
    InstallAssetCatalogue(app);
    const bool presented = InstallPresentation(app);
    if (presented) app.AddSystem<UnsavedProgressNotice>(app);
    if (app.options().testScenes) {
        RegisterProbeScene(app);
        RegisterShowcaseScene(app);
    }
    RegisterPlayScene(app);
    RegisterStudioScene(app);
    RegisterCareScene(app);
    return presented;
}

}  // namespace tw
