#include "scenes/play_scene.h"

#include "care/layout/care_parts.h"
#include "gamefiles/check_if_is_update.h"
#include "gamefiles/scene_paths.h"
#include "localisation/first_time_translation.h"
#include "platform/core/application.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_object.h"
#include "shell/layout/first_run_language_screen.h"
#include "shell/layout/play_screen.h"
#include "shell/layout/shell_objects.h"
#include "shell/news_screen_handler.h"

namespace tw {

void RegisterPlayScene(Application& app) {
    app.scenes().Register("Play", BuildPlayScene);
    // The minigame's back key asks for "Menu": the same start screen.
    app.scenes().Register("Menu", BuildPlayScene);
}

void BuildPlayScene(Application& app) {
    app.CreateObject(ScenePaths::kCamera).AddComponent<Camera>();
    EventHandlerObjects events = BuildEventHandler(app, kMenuMusic);
    // The start after an update shows the news, so the start screen checks for one as well.
    events.eventHandler->AddComponent<CheckIfIsUpdate>();

    SceneObject& canvas = app.CreateObject(ScenePaths::kCanvas);
    canvas.AddComponent<Canvas>();
    // Sibling order is drawing order: the settings sit over the start screen, the windows over both.
    SceneObject& ui = UiStretch(canvas, ScenePaths::kUi);
    BuildStartScreen(ui);
    BuildStartCareButton(ui);
    BuildConfigMenu(ui, *events.muteGameSound, *events.uiObjects);
    BuildTeamScreen(ui);
    NewsScreenHandler& news = BuildNewsScreen(ui);
    // The first start asks for the language first; the news follow once it is answered.
    news.showAfter = BuildFirstRunLanguageScreen(ui).languageSelectScreen;
    BuildLoadingScreen(app, nullptr);
}

}  // namespace tw
