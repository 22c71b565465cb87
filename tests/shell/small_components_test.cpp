// The small effects: timed destroys on real time, spinning, the letter wave.
#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "shell/rotate_object_in_place.h"
#include "shell/text_animation.h"
#include "shell/timed_destroy.h"
#include "shell_fixture.h"

namespace tw::testing {
namespace {

using SmallComponentsTest = ShellTest;

// The frame counts add up, at 30 to the second: "Burst" is there after 22 frames (0.73 s) and gone
// by 26 (0.87 s), while "Particles" is there after 56 (1.87 s) and gone by 62 (2.07 s).
TEST_F(SmallComponentsTest, TimedDestroysWaitTheirRealTime) {
    SceneObject& burst = app->CreateObject("Burst");
    burst.AddComponent<SelfDestruct>();
    SceneObject& particles = app->CreateObject("Particles");
    particles.AddComponent<DestroyParticleOverTime>();
    app->clock().timeScale = 0;  // real time, not game time
    app->StepFrames(22);
    EXPECT_NE(app->Find("Burst"), nullptr);
    app->StepFrames(4);
    EXPECT_EQ(app->Find("Burst"), nullptr);
    app->StepFrames(30);
    EXPECT_NE(app->Find("Particles"), nullptr);
    app->StepFrames(6);
    EXPECT_EQ(app->Find("Particles"), nullptr);
}

TEST_F(SmallComponentsTest, SpinsOnlyTheFlaggedAxesAndWraps) {
    SceneObject& star = app->CreateObject("Star");
    // Starting z at 350 puts it close to the wrap at 360. Afterwards z is checked only for its
    // range and for having changed, so the test does not fix a direction, while x and y must stay
    // exactly as they were.
    star.transform.localEulerAngles = {10, 20, 350};
    auto& spin = star.AddComponent<RotateObjectInPlace>();
    spin.rotateZ = true;
    spin.speed = 300;
    app->StepFrames(30);
    const Vec3 angles = star.transform.localEulerAngles;
    EXPECT_EQ(angles.x, 10);
    EXPECT_EQ(angles.y, 20);
    EXPECT_GE(angles.z, 0);
    EXPECT_LT(angles.z, 360);
    EXPECT_NE(angles.z, 350);
}

TEST_F(SmallComponentsTest, LetterWaveTriggersEachChildInTurn) {
    SceneObject& word = app->CreateObject("Word");
    // Kept inactive until all three letters and the wave exist, so that the wave finds every child
    // when it starts.
    word.SetActive(false);
    auto controller = std::make_shared<AnimatorController>();
    // A single state without transitions leaves no transition to use up the "Animate" trigger, so
    // a trigger still set shows that the wave has reached that letter.
    controller->states.push_back({"Idle", 1, true, {}, {}});
    std::vector<Animator*> letters;
    for (int i = 0; i < 3; ++i) {
        letters.push_back(&app->CreateObject("Letter" + std::to_string(i), &word).AddComponent<Animator>());
        letters.back()->controller = controller;
    }
    auto& wave = word.AddComponent<TextAnimation>();
    word.SetActive(true);
    app->Step();
    ASSERT_EQ(wave.animators.size(), 3u);
    EXPECT_TRUE(letters[0]->IsTriggerSet("Animate"));
    EXPECT_FALSE(letters[1]->IsTriggerSet("Animate"));
    // The first letter is triggered in the first frame. Five frames later the second has been
    // reached but the third has not, which shows there is a delay between letters.
    app->StepFrames(5);
    EXPECT_TRUE(letters[1]->IsTriggerSet("Animate"));
    EXPECT_FALSE(letters[2]->IsTriggerSet("Animate"));
}

}  // namespace
}  // namespace tw::testing
