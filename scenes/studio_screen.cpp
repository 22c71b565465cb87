#include "scenes/studio_screen.h"

#include "ads/unlock_outfit_ad.h"
#include "catalogue/outfits_handler.h"
#include "catalogue/player_character.h"
#include "catalogue/save_script.h"
#include "catalogue/scene_paths.h"
#include "dressup/build/studio_screen_parts.h"
#include "dressup/new_outfit.h"
#include "dressup/set_outfit.h"
#include "platform/core/application.h"
#include "platform/ui/canvas.h"
#include "rewards/build/studio_rewards.h"
#include "rewards/daily_tasks.h"
#include "shell/build/shell_objects.h"
#include "shell/rate_us.h"
#include "shell/ui_objects.h"
#include "studio/build/studio_build.h"
#include "studio/save_presets.h"
#include "studio/save_scene.h"

namespace tw {

namespace {

// Above the character's own layers (the coat and outfit reach order 8).
constexpr int kInterfaceOrder = 20;

void PutInterfaceOnTop(SceneObject& ui) {
    RectTransform& rect = ui.rect() ? *ui.rect() : ui.AddRect();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    rect.anchoredPosition = {0, 0};
    auto& canvas = ui.AddComponent<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = kInterfaceOrder;
}

void WireCore(StudioScreenParts& parts) {
    SetOutfit& setOutfit = *parts.setOutfit;
    setOutfit.outfitsHandler = parts.handler->GetComponent<OutfitsHandler>();
    setOutfit.unlockOutfitAD = parts.handler->GetComponent<UnlockOutfitAD>();
    setOutfit.newOutfit = &parts.handler->AddComponent<NewOutfit>();
    setOutfit.uIObjects = parts.uiObjects;
}

RateUs& BuildShellObjects(StudioScreenParts& parts, const EventHandlerObjects& events) {
    SceneObject& ui = *parts.ui;
    auto* wallet = parts.handler->GetComponent<PlayerCharacter>();
    BuildConfigMenu(ui, *events.muteGameSound, *parts.uiObjects);
    RateUs& rateUs = BuildRateUsWindow(ui, wallet, *parts.uiObjects);
    BuildTutorialWindow(ui);
    BuildBannerStrip(ui);
    BuildLoadingScreen(*parts.app, parts.handler->GetComponent<SaveScript>());
    return rateUs;
}

// The daily tasks count saved characters and scenes; the scene store shows the rate-us prompt.
void WireSavedStudio(StudioScreenParts& parts, const SavedStudioObjects& saved, RateUs& rateUs) {
    saved.saveScene->rateUs = &rateUs;
    if (auto* tasks = parts.handler->GetComponent<DailyTasks>()) {
        tasks->savePresets = saved.savePresets;
        tasks->saveScene = saved.saveScene;
    }
}

}  // namespace

void BuildStudioScreen(Application& app) {
    StudioScreenParts parts;
    parts.app = &app;
    parts.canvas = app.Find(ScenePaths::kCanvas);
    parts.ui = app.Find(ScenePaths::kUiPath);
    parts.handler = app.Find(ScenePaths::kTamagoHandler);
    parts.setOutfit = parts.handler ? parts.handler->GetComponent<SetOutfit>() : nullptr;
    if (!parts.canvas || !parts.ui || !parts.setOutfit) {
        app.log().Error("The Studio has no Canvas/UI or TamagoHandler to build the dress-up screen in");
        return;
    }
    PutInterfaceOnTop(*parts.ui);
    const EventHandlerObjects events = BuildEventHandler(app, kStudioMusic);
    parts.uiObjects = events.uiObjects;
    WireCore(parts);

    BuildStudioCharacter(parts);
    BuildStudioBrowser(parts);
    BuildStudioColours(parts);
    BuildStudioControls(parts);
    BuildStudioWindows(parts);
    BuildStudioRewards(parts);
    const SavedStudioObjects saved = BuildSavedCharactersAndScenes(parts);
    WireSavedStudio(parts, saved, BuildShellObjects(parts, events));
}

}  // namespace tw
