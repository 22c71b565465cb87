/*
 * Leaves the scene behind a fade. LoadScene starts loading in the background with activation held
 * back, FadeOut raises the fader's colour step by step, and ActivateScene then lets the new scene
 * in. The back key, polled each frame, takes this path through ReturnToMenu.
 */
#include "match3/game_manager.h"

#include "match3/match3_statics.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"

namespace tw {

void GameManager::RegisterOperations(OperationRegistry& r) {
    r.Add("ReturnToMenu", &GameManager::ReturnToMenu);
    r.Add("LoadScene", &GameManager::LoadScene);
    r.Add("ReloadScene", &GameManager::ReloadScene);
    r.Add("ExitGame", &GameManager::ExitGame);
}

void GameManager::Fields(FieldVisitor& f) {
    TW_FIELDS(f, faderObj, faderImg, gameOver, fadeSpeed, fadeTransparency, currentScene, isReturning);
    f.Computed("CurrentSceneName", currentScene);
    f.Hidden(pending_);
}

void GameManager::Awake() {
    Ref<GameManager>& instance = app().State<Match3Statics>().game;
    // A second manager destroys its own object and leaves the registered one in place.
    if (instance && instance.get() != this) {
        app().Destroy(&object());
        return;
    }
    instance = this;
    currentScene = app().currentScene();
}

void GameManager::Update() {
    if (app().State<Input>().BackPressed()) ReturnToMenu();
}

void GameManager::ReturnToMenu() {
    // Further presses of the back key during the fade end here, so the load is not started again.
    if (isReturning || currentScene == kMenuScene) return;
    // Ends a fade that is already running, so that it does not go on beside the new one.
    StopAllTasks();
    LoadScene(kMenuScene);
    isReturning = true;
}

void GameManager::LoadScene(const std::string& name) {
    if (!app().scenes().Has(name)) {
        log().Warning("GameManager: no scene named " + name);
        return;
    }
    pending_ = app().LoadSceneAsync(name);
    pending_->SetAllowSceneActivation(false);
    StartTask(FadeOut());
}

Task GameManager::FadeOut() {
    if (faderObj) faderObj->SetActive(true);
    // From a clear image, steps of 0.04 every 0.02 seconds take about 25 rounds, half a second.
    // Without an image the scene is activated at once.
    while (faderImg && faderImg->color.a < 1) {
        Color& c = faderImg->color;
        c = {c.r + fadeTransparency.r, c.g + fadeTransparency.g, c.b + fadeTransparency.b, c.a + fadeTransparency.a};
        co_await WaitSeconds(fadeSpeed);
    }
    ActivateScene();
}

void GameManager::ActivateScene() {
    if (pending_) pending_->SetAllowSceneActivation(true);
}

}  // namespace tw
