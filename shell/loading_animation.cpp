/*
 * Fills the loading bar frame by frame and, once it is full, starts one coroutine that holds the
 * screen, triggers the closing animation, raises the event and hides the screen. `closingStarted_`
 * keeps that to a single run, however often Update is called afterwards. In care mode the filling
 * also depends on the shared CareState, which the coroutine then marks as loaded.
 */
#include "shell/loading_animation.h"

#include <algorithm>

#include "carestate/care_state.h"
#include "catalogue/save_script.h"
#include "platform/anim/animator.h"
#include "platform/ui/image.h"

namespace tw {

void LoadingAnimation::Awake() {
    auto& shared = app().State<LoadingAnimationShared>();
    if (!shared.Instance) shared.Instance = this;
}

void LoadingAnimation::Update() {
    const CareState& care = CareStateOf(app());
    // A care mode that is already loaded skips the filling and goes straight to the closing.
    if (!(care.isCare && care.alreadyLoadedTheGame) && sliderValue < 1) {
        // In the care mode the bar runs no further than its library has loaded.
        const float most = care.isCare ? care.libraryProgress : 1.0f;
        // From 0, a frame of 0.5 s adds 0.25, so four fill the bar; with the library at 0.4 it
        // waits there.
        sliderValue = std::min(sliderValue + static_cast<float>(app().clock().deltaTime) / 2, most);
        if (loadingBar) loadingBar->fillAmount = sliderValue;
        return;
    }
    if (closingStarted_) return;
    closingStarted_ = true;
    StartTask(LoadingAnimations());
}

Task LoadingAnimation::LoadingAnimations() {
    co_await WaitRealSeconds(kHoldSeconds);
    float closeSeconds = 0;
    if (telaAnimada) {
        telaAnimada->SetTrigger(kCloseTrigger);
        closeSeconds = telaAnimada->GetCurrentStateLength();
    }
    CareState& care = CareStateOf(app());
    if (care.isCare) {
        care.alreadyLoadedTheGame = true;
        CareStateOf(app()).itsReady = true;
    }
    co_await WaitRealSeconds(closeSeconds);
    onScreenClosed.Raise(this, {});
    (loadingScreen ? loadingScreen.get() : &object())->SetActive(false);
}

void LoadingAnimation::Fields(FieldVisitor& f) {
    f("telaAnimada", telaAnimada);
    f("saveScript", saveScript);
    f("sliderValue", sliderValue);
    f("closing", closingStarted_);
    f("loadingBar", loadingBar);
    f("loadingScreen", loadingScreen);
}

}  // namespace tw
