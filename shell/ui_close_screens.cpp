#include "shell/ui_close_screens.h"

namespace tw {

void UiCloseScreens::ShowCareMenu() {
    SceneObject* canvas = app().Find("Canvas");
    SceneObject* menu = canvas ? canvas->Find("TudoDentro") : nullptr;
    if (!menu) {
        log().Warning("TudoDentro not found under Canvas");
        return;
    }
    tudoDentro = menu;
    menu->SetActive(true);
}

}  // namespace tw
