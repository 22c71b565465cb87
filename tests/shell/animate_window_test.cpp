// The pop-up window: grows open when enabled, shrinks shut on its button or the back key
// (once), and hides its window when shut.
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "shell/animate_window.h"
#include "shell_fixture.h"

namespace tw::testing {
namespace {

struct AnimateWindowTest : ShellTest {
    SceneObject* window = nullptr;
    SceneObject* panel = nullptr;
    Button* close = nullptr;
    AnimateWindow* animate = nullptr;

    AnimateWindowTest() {
        window = &Ui("Window");
        window->SetActive(false);
        panel = &Ui("Panel", window);
        close = &Ui("Close", panel).AddComponent<Button>();
        animate = &window->AddComponent<AnimateWindow>();
        animate->objectToAnimate = panel;
        animate->windowToHide = window;
        animate->closeButton = close;
    }
    Vec3 Scale() const { return panel->transform.localScale; }
    // Frames until the window has stopped animating; -1 when it has not within `limit`.
    int FramesUntilStill(int limit = 120) {
        for (int i = 1; i <= limit; ++i) {
            app->Step();
            if (!animate->animateIn && !animate->animateOut) return i;
        }
        return -1;
    }
};

TEST_F(AnimateWindowTest, EnablingGrowsFromZeroToFullSize) {
    window->SetActive(true);
    EXPECT_EQ(Scale(), (Vec3{0, 0, 0}));
    EXPECT_TRUE(animate->animateIn);
    app->Step();
    EXPECT_GT(Scale().x, 0);
    EXPECT_LT(Scale().x, 1);
    EXPECT_GT(FramesUntilStill(), 0);
    EXPECT_EQ(Scale(), (Vec3{1, 1, 1}));  // open, with a depth that inverts
}

TEST_F(AnimateWindowTest, CloseButtonShrinksToZeroAndHidesTheWindow) {
    window->SetActive(true);
    FramesUntilStill();
    close->Press();
    EXPECT_TRUE(animate->closing);
    EXPECT_EQ(Scale(), (Vec3{1, 1, 1}));  // open, with a depth that inverts
    ASSERT_GT(FramesUntilStill(), 0);
    EXPECT_EQ(Scale(), (Vec3{0, 0, 0}));
    EXPECT_FALSE(window->activeSelf());

    window->SetActive(true);
    EXPECT_EQ(Scale(), (Vec3{0, 0, 0})) << "opens again from nothing";
    EXPECT_FALSE(animate->closing);
    FramesUntilStill();
    EXPECT_EQ(Scale(), (Vec3{1, 1, 1}));  // open, with a depth that inverts
}

TEST_F(AnimateWindowTest, BackKeyClosesOnceAndIsIgnoredWhileShrinking) {
    // Frames from the first back press until shut, with `extraPresses` more presses on the
    // frames right after it.
    auto closeWithBack = [&](int extraPresses) {
        window->SetActive(true);
        FramesUntilStill();
        animate->velocity = {0.5f, 0.5f};
        PressBack();
        app->Step();
        EXPECT_TRUE(animate->animateOut);
        EXPECT_TRUE(animate->closing);
        int frames = 1;
        for (int i = 0; i < extraPresses; ++i, ++frames) {
            PressBack();
            app->Step();
        }
        const int rest = FramesUntilStill();
        EXPECT_GT(rest, 0);
        return frames + rest;
    };
    const int once = closeWithBack(0);
    EXPECT_FALSE(window->activeSelf());
    EXPECT_EQ(Scale(), (Vec3{0, 0, 0}));
    EXPECT_EQ(closeWithBack(3), once) << "presses while it shrinks must not restart the close";
    EXPECT_FALSE(window->activeSelf());
}

TEST_F(AnimateWindowTest, ReopeningDoesNotBindTheCloseButtonTwice) {
    for (int round = 0; round < 3; ++round) {
        window->SetActive(true);
        FramesUntilStill();
        close->Press();
        FramesUntilStill();
    }
    EXPECT_EQ(close->onClick.listenerCount(), 1u);
}

TEST_F(AnimateWindowTest, ACopyListensToTheCloseButtonToo) {
    // Run-time listeners are not copied, so a copy must bind the button itself, also one
    // outside the copied window.
    Button& outside = Ui("SharedClose").AddComponent<Button>();
    animate->closeButton = &outside;
    window->SetActive(true);
    FramesUntilStill();
    SceneObject& copy = app->Instantiate(*window);
    AnimateWindow* copied = copy.GetComponent<AnimateWindow>();
    app->StepFrames(30);
    outside.Press();
    EXPECT_TRUE(animate->closing);
    EXPECT_TRUE(copied->closing);
}

}  // namespace
}  // namespace tw::testing
