#include "scenes/care_scene.h"

#include "ads/ad_initializer.h"
#include "ads/rewarded_ad.h"
#include "care/layout/care_parts.h"
#include "care/profile_book.h"
#include "gamefiles/scene_paths.h"
#include "match3/layout/match3_scene.h"
#include "platform/core/application.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_object.h"
#include "shell/layout/shell_objects.h"

namespace tw {

void RegisterCareScene(Application& app) { app.scenes().Register("Care", BuildCareScene); }

void BuildCareScene(Application& app) {
    app.CreateObject(ScenePaths::kCamera).AddComponent<Camera>();
    EventHandlerObjects shell = BuildEventHandler(app, kCareMusic);

    CareParts parts;
    BuildCareHandler(app, parts);
    SceneObject& canvas = app.CreateObject(ScenePaths::kCanvas);
    canvas.AddComponent<Canvas>();
    parts.canvas = &canvas;
    // Sibling order is drawing order: the rooms, the baby, what the hands hold, the interface.
    BuildCareHouse(parts);
    BuildCareBaby(parts);
    BuildCareRoomTools(parts);
    parts.ui = &UiStretch(canvas, ScenePaths::kUi);
    BuildCareInterface(parts);
    // The minigame's reward can be doubled by a rewarded advert.
    SceneObject& ads = app.CreateObject("Ads");
    ads.AddComponent<ADInitializer>();
    ads.AddComponent<RewardedAd>();
    BuildMatch3(canvas, *parts.ui, *shell.eventHandler);
    // The minigame's star sits with the room's buttons: under the night's darkness, the fridge
    // and every window.
    SceneObject* star = parts.ui->Find("Match3Button");
    SceneObject* lights = parts.ui->Find("Lights");
    if (star && lights) star->SetSiblingIndex(lights->siblingIndex());
    // The back key closes the fridge or the wardrobe before it leaves; the minigame has its own.
    auto& leave = *parts.handler->GetComponent<ChangeScene>();
    for (const char* close : {"Fridge/Close", "WardrobeUI/Close"})
        if (SceneObject* button = parts.ui->Find(close)) leave.drawerCloses.emplace_back(button->GetComponent<Button>());
    leave.minigamePlace = &canvas;
    BuildCareIntroduction(parts);
    BuildCareDialogue(parts);
    BuildLoadingScreen(app, parts.saveScript, "care_gameSubtitle_TEXT");
}

}  // namespace tw
