/*
 * Assembles the dress-up screen on objects the scene has already created, which it finds by path.
 * BuildStudioScreen collects them in one StudioScreenParts, passes that through the builders and
 * then links the results to each other. BuildStudioHideUi and BuildStudioBackKey are separate
 * steps that look up finished objects by path, so they have to run after the things they name
 * exist.
 */
#include "scenes/studio_screen.h"

#include <string>
#include <string_view>

#include "ads/unlock_outfit_ad.h"
#include "catalogue/outfits_handler.h"
#include "catalogue/player_character.h"
#include "catalogue/save_script.h"
#include "dressup/layout/studio_screen_parts.h"
#include "dressup/new_outfit.h"
#include "dressup/set_outfit.h"
#include "gamefiles/scene_paths.h"
#include "platform/core/application.h"
#include "platform/ui/canvas.h"
#include "rewards/daily_tasks.h"
#include "rewards/layout/studio_rewards.h"
#include "shell/hide_ui.h"
#include "shell/layout/hide_ui_controls.h"
#include "shell/layout/shell_objects.h"
#include "shell/rate_us.h"
#include "shell/ui_objects.h"
#include "studio/layout/studio_build.h"
#include "studio/save_presets.h"
#include "studio/save_scene.h"
#include "studio/studio_back_key.h"

namespace tw {

namespace {

// Above the character's own layers (the coat and outfit reach order 8).
constexpr int kInterfaceOrder = 20;

// Stretches the interface over its parent and gives it a canvas of its own, so that it is sorted
// apart from the parent canvas.
void PutInterfaceOnTop(SceneObject& ui) {
    // Uses the rect the object already has and adds one only if there is none.
    RectTransform& rect = ui.rect() ? *ui.rect() : ui.AddRect();
    // Anchors at opposite corners with a zero size delta make the rect exactly as large as its
    // parent, whatever the screen size.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    rect.anchoredPosition = {0, 0};
    auto& canvas = ui.AddComponent<Canvas>();
    // Without the override a nested canvas takes its place from the parent, and the order below
    // would have no effect.
    canvas.overrideSorting = true;
    canvas.sortingOrder = kInterfaceOrder;
}

// Needs `parts.uiObjects`, so it runs after the event handler is built. The catalogue and the
// advert unlock are looked up on the handler, whereas NewOutfit is created here; a second call
// would add another one.
void WireCore(StudioScreenParts& parts) {
    SetOutfit& setOutfit = *parts.setOutfit;
    setOutfit.outfitsHandler = parts.handler->GetComponent<OutfitsHandler>();
    setOutfit.unlockOutfitAD = parts.handler->GetComponent<UnlockOutfitAD>();
    setOutfit.newOutfit = &parts.handler->AddComponent<NewOutfit>();
    setOutfit.uIObjects = parts.uiObjects;
}

// Returns the rate-us window because the scene store needs it: WireSavedStudio receives it as an
// argument. These windows are built after the saved characters and scenes, which are finished one
// statement earlier.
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
    // The tasks are optional here; without them the scene store still has its rate-us link from
    // the line above.
    if (auto* tasks = parts.handler->GetComponent<DailyTasks>()) {
        tasks->savePresets = saved.savePresets;
        tasks->saveScene = saved.saveScene;
    }
}

// Hiding the interface leaves index 0, the banner's strip (it stands for the phone's own view).
// Index 1 is the saved-characters list's place, left empty: hiding is offered only while
// dressing, when that list is closed. The rest is what the dressing screen shows; saving to
// Pictures stays, for a picture of the character alone.
constexpr const char* kPartsToHide[] = {
    "BannerPlace",       "",
    "CoinPlace",         "TasksButton",
    "WheelButton",       "GenderButtons",
    "SkinPalette",       "ColorsWindows",
    "ShowPresetsButton", "EditScene",
    "ViewButtons",       "CaptureButtons",
    "BottomPanel",       "ConfigButton",
    "RateUsButton",
};
// From the coin display's centre to the top bar's place between the wheel and the pictures.
constexpr Vec2 kHideButtonOffset{485, 2};

}  // namespace

// Checks its foundations before it creates anything, so a scene without them gets an error in the
// log and not a half-built screen.
void BuildStudioScreen(Application& app) {
    StudioScreenParts parts;
    parts.app = &app;
    parts.canvas = app.Find(ScenePaths::kCanvas);
    parts.ui = app.Find(ScenePaths::kUiPath);
    parts.handler = app.Find(ScenePaths::kTamagoHandler);
    // A missing handler leaves this null too, so the test of `setOutfit` below covers both.
    parts.setOutfit = parts.handler ? parts.handler->GetComponent<SetOutfit>() : nullptr;
    if (!parts.canvas || !parts.ui || !parts.setOutfit) {
        app.log().Error("The Studio has no Canvas/UI or TamagoHandler to build the dress-up screen in");
        return;
    }
    PutInterfaceOnTop(*parts.ui);
    const EventHandlerObjects events = BuildEventHandler(app, kStudioMusic);
    // Has to be filled before WireCore and BuildShellObjects, which both read it from `parts`.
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

void BuildStudioHideUi(Application& app) {
    SceneObject* ui = app.Find(ScenePaths::kUiPath);
    // A missing UI makes this null as well, so the test of `coins` below also guards the later use
    // of `*ui`.
    SceneObject* coins = ui ? ui->Find("CoinPlace") : nullptr;
    SceneObject* events = app.Find(ScenePaths::kEventHandler);
    UIObjects* objects = events ? events->GetComponent<UIObjects>() : nullptr;
    if (!coins || !objects) {
        app.log().Error("The Studio has no coin display or interface registry for the hide button");
        return;
    }
    HideUi& hideUi = BuildHideUiControls(*ui, *coins, kHideButtonOffset, *objects);
    for (const std::string_view path : kPartsToHide) {
        SceneObject* part = path.empty() ? nullptr : ui->Find(std::string(path));
        if (!part && !path.empty()) app.log().Warning("Hiding the interface: no Canvas/UI/" + std::string(path));
        // Pushed even when null, because the position in the list matters. If "WheelButton" were
        // missing, index 4 would hold null and "GenderButtons" would stay at 5. The empty entry at
        // index 1 takes the same path without a warning.
        hideUi.objectToHide.push_back(part);
    }
}

// Adds the back key handler and gives it what it needs to look at. It reads finished objects, so a
// screen built after this call would not be noticed.
void BuildStudioBackKey(Application& app) {
    SceneObject* handler = app.Find(ScenePaths::kTamagoHandler);
    if (!handler) return;
    auto& back = handler->AddComponent<StudioBackKey>();
    back.savePresets = handler->GetComponent<SavePresets>();
    back.playerCharacter = handler->GetComponent<PlayerCharacter>();
    // Stays unset if the hide controls do not exist yet, so BuildStudioHideUi belongs before this
    // step.
    if (SceneObject* hide = app.Find("Canvas/UI/HideUi")) back.hideUi = hide->GetComponent<HideUi>();
    // Unlike the list of parts to hide, this one leaves out what is not found, so its positions
    // carry no meaning and it holds no null from here.
    for (const char* path :
         {"Canvas/UI/GenderChooseScreen", "Canvas/UI/InputTextScreen", "LoadingCanvas/LoadingScreen"})
        if (SceneObject* screen = app.Find(path)) back.coveringScreens.push_back(screen);
}

}  // namespace tw
