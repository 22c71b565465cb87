/*
 * Looks up the care menu by name under the canvas on each call, remembers it in tudoDentro and
 * switches it on; without it, only a warning is logged.
 */
#include "shell/ui_close_screens.h"

#include "gamefiles/scene_paths.h"

namespace tw {

void UiCloseScreens::ShowCareMenu() {
    SceneObject* canvas = app().Find(ScenePaths::kCanvas);
    SceneObject* menu = canvas ? canvas->Find(ScenePaths::kCareMenu) : nullptr;
    if (!menu) {
        log().Warning("TudoDentro not found under Canvas");
        return;
    }
    tudoDentro = menu;
    menu->SetActive(true);
}

}  // namespace tw
