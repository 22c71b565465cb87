// The loading screen closes once, about 4 seconds plus its closing animation after it is
// shown, and announces it once; in the care mode, after the first load, it skips the fill.
#include <gtest/gtest.h>

#include "carestate/care_state.h"
#include "platform/anim/animator.h"
#include "shell/loading_animation.h"
#include "shell_fixture.h"

namespace tw::testing {
namespace {

// The fixture builds a loading screen around a hand-made two-state animator and notes, through
// onScreenClosed, how often and when it closed. Tests step the app frame by frame and compare that
// moment with the expected wait plus kCloseLength. Several screens can be made in one app, where
// they share the counters, the care state and the single LoadingAnimation::Instance.
constexpr float kCloseLength = 0.5f;

struct LoadingAnimationTest : ShellTest {
    SceneObject* screen = nullptr;
    LoadingAnimation* loading = nullptr;
    int closedEvents = 0;
    double closedAt = -1;

    // A second call leaves the earlier screen in the app and points screen and loading at the new
    // one.
    void MakeLoadingScreen() {
        screen = &Ui("LoadingScreen");
        screen->SetActive(false);  // its parts are wired before it comes to life
        auto controller = std::make_shared<AnimatorController>();
        controller->states.push_back({"Loading", kCloseLength, true, {}, {}});
        controller->states.push_back({"Close", kCloseLength, false, {}, {}});
        controller->transitions.push_back({"Loading", "Close", "Animate", 1});
        auto& animator = screen->AddComponent<Animator>();
        animator.controller = controller;
        loading = &screen->AddComponent<LoadingAnimation>();
        loading->telaAnimada = &animator;
        loading->onScreenClosed.Subscribe([this](Component*, const onScreenClosedEvent&) {
            ++closedEvents;
            closedAt = app->clock().realtime;
        });
        screen->SetActive(true);
    }
    // Counts 30 frames to a second, so 4.0 gives 120 frames; a fraction of a frame is dropped.
    void RunSeconds(double seconds) { app->StepFrames(static_cast<int>(seconds * 30)); }
};

TEST_F(LoadingAnimationTest, ClosesOnceAfterFillHoldAndAnimation) {
    MakeLoadingScreen();
    RunSeconds(4.0);
    EXPECT_EQ(closedEvents, 0);
    EXPECT_TRUE(screen->activeSelf());
    // At 4 seconds the fill is complete, yet the closing animation still has to play, so no event
    // has come.
    EXPECT_GE(loading->sliderValue, 1.0f);
    RunSeconds(10);
    EXPECT_EQ(closedEvents, 1);
    // Expected at 4.0 + 0.5 = 4.5 seconds on the app's clock, which can be used directly because
    // the screen is made before any frame has run.
    EXPECT_NEAR(closedAt, 4.0 + kCloseLength, 0.15);
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_EQ(LoadingAnimation::Instance(*app), loading);
}

TEST_F(LoadingAnimationTest, CareModeSkipsTheFillAfterItsFirstLoad) {
    CareState& care = CareStateOf(*app);
    care.isCare = true;
    MakeLoadingScreen();
    RunSeconds(10);
    EXPECT_NEAR(closedAt, 4.0 + kCloseLength, 0.15) << "the first care load fills as usual";
    EXPECT_TRUE(care.alreadyLoadedTheGame);

    // Only the count is reset. A stale closedAt would lie before shownAt, so the difference below
    // would be negative and fail.
    closedEvents = 0;
    const double shownAt = app->clock().realtime;
    MakeLoadingScreen();
    RunSeconds(10);
    EXPECT_EQ(closedEvents, 1);
    // Without the fill the wait is 2.0 + 0.5 = 2.5 seconds, measured from when this second screen
    // was shown.
    EXPECT_NEAR(closedAt - shownAt, 2.0 + kCloseLength, 0.15);
}

TEST_F(LoadingAnimationTest, FirstLoadingScreenStaysTheShared) {
    MakeLoadingScreen();
    LoadingAnimation* first = loading;
    MakeLoadingScreen();
    EXPECT_EQ(LoadingAnimation::Instance(*app), first);
}

}  // namespace
}  // namespace tw::testing
