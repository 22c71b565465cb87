/*
 * Checks motion over time: easing curves, value tweens, an animator's states and particles. Tweens
 * and animators advance as the application steps frames, and the expected values are worked out
 * from thirty frames a second. Particles are mostly driven directly through Simulate, which gives
 * exact times without frames, and the last test steps and draws real frames to read a pixel back.
 * The tween and animator tests rely on exact frame counts, so a change to the test frame length
 * would shift their expected values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/anim/tween_service.h"
#include "support/presentation_app.h"
#include "ui_builders.h"

namespace tw::testing {
namespace {

TEST(Easing, CurvesStartAtZeroEndAtOneAndSineIsSymmetric) {
    for (Ease e : {Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InQuad, Ease::OutQuad,
                   Ease::InOutQuad, Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::OutBack, Ease::OutBounce}) {
        // Checked at the ends only, since curves such as OutBack may leave the range from 0 to 1
        // in between.
        EXPECT_NEAR(Evaluate(e, 0), 0, 1e-5);
        EXPECT_NEAR(Evaluate(e, 1), 1, 1e-5);
    }
    EXPECT_NEAR(Evaluate(Ease::InOutSine, 0.5f), 0.5f, 1e-6);
    EXPECT_NEAR(Evaluate(Ease::InOutSine, 0.25f), 1 - Evaluate(Ease::InOutSine, 0.75f), 1e-6);
    // The curve is (1 - cos(pi t)) / 2, which at a quarter of the time gives about 0.146.
    EXPECT_NEAR(Evaluate(Ease::InOutSine, 0.25f), (1 - std::cos(3.14159265f / 4)) / 2, 1e-6);
}

class TweenTest : public ::testing::Test {
protected:
    PresentationApp app;
    TweenService& tweens = Tweens(*app);
};

TEST_F(TweenTest, AValueTweenRunsItsCurveOverItsTimeAndEndsOnTheTarget) {
    SceneObject& label = app->CreateObject("Coins");
    std::vector<float> values;
    bool completed = false;
    // Two seconds make 60 frames. The curve is symmetric, so after 30 of them the value is
    // halfway, at 100 + 60 / 2 = 130.
    tweens.To(
        label, 100, 160, 2.0f, [&](float v) { values.push_back(v); },
        TweenService::Settings{Ease::InOutSine, false, [&] { completed = true; }});
    app->StepFrames(30);  // one second in
    EXPECT_NEAR(values.back(), 130, 0.01);
    app->StepFrames(29);
    EXPECT_FALSE(completed);
    app->Step();
    EXPECT_TRUE(completed);
    // Compared exactly: the last call must deliver the target itself and not a rounded value near
    // it, or a coin display could stop just short.
    EXPECT_EQ(values.back(), 160);
    // One call per frame and none when the tween is created, so the starting value 100 is not
    // reported on its own.
    EXPECT_EQ(values.size(), 60u);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, KillingATargetsTweensStopsThemAndANewOneTakesOver) {
    SceneObject& label = app->CreateObject("Coins");
    SceneObject& other = app->CreateObject("Other");
    float shown = 0, otherShown = 0;
    tweens.To(label, 0, 100, 2, [&](float v) { shown = v; });
    tweens.To(other, 0, 10, 2, [&](float v) { otherShown = v; });
    app->StepFrames(10);
    // Returns how many tweens it ended and leaves those of other targets running. Without it, the
    // old and the new tween would both write to shown in the same frame.
    EXPECT_EQ(tweens.Kill(label), 1);
    const float stopped = shown;
    tweens.To(label, stopped, 500, 1, [&](float v) { shown = v; });
    // One frame more than the second needed, so the new tween has surely ended. The other has run
    // 41 of its 60 frames and is still going.
    app->StepFrames(31);
    EXPECT_EQ(shown, 500);
    EXPECT_GT(otherShown, 0);
    EXPECT_TRUE(tweens.IsTweening(other));
}

TEST_F(TweenTest, ATweenEndsWithItsTarget) {
    SceneObject& label = app->CreateObject("Coins");
    int updates = 0;
    tweens.To(label, 0, 1, 5, [&](float) { ++updates; });
    app->StepFrames(2);
    app->Destroy(&label);
    app->StepFrames(5);
    // Two frames, two calls. After Destroy the callback must not run again, because it may refer
    // to things that went with the target.
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

// The loading screen's shape: idle, then "Animate" plays a closing state of its own length.
AnimatorControllerPtr LoadingController() {
    auto c = std::make_shared<AnimatorController>();
    AnimatorState idle{"Idle", 1.0f, true, {}, {}};
    // Close shrinks the object's scale from 1 to 0 over its 0.75 s and calls the counter at the
    // very end, so the test can check that an event on the last instant is not lost.
    AnimatorState close{"Close",
                        0.75f,
                        false,
                        {{"", AnimatedProperty::Scale, {{0, 1}, {0.75f, 0}}}},
                        {{0.75f, "ClickCounter.Count", {}}}};
    AnimatorState gone{"Gone", 0.5f, false, {}, {}};
    c->states = {idle, close, gone};
    // Idle waits for its trigger however often it repeats, while Close moves on to Gone by itself
    // once its time is up.
    c->transitions = {{"Idle", "Close", "Animate", 1}, {"Close", "Gone", "", 1}};
    return c;
}

TEST_F(TweenTest, AnAnimatorMovesOnTriggersAndExitTimesAndReportsStateLength) {
    SceneObject& screen = app->CreateObject("Loading");
    auto& counter = screen.AddComponent<ClickCounter>();
    auto& animator = screen.AddComponent<Animator>();
    animator.controller = LoadingController();
    app->Step();
    EXPECT_EQ(animator.currentState(), "Idle");
    EXPECT_FLOAT_EQ(animator.GetCurrentStateLength(), 1.0f);

    animator.SetTrigger("Animate");
    // Both calls come before the next frame, so the animator never gets to act on the trigger.
    animator.ResetTrigger("Animate");
    app->StepFrames(3);
    EXPECT_EQ(animator.currentState(), "Idle");  // a reset trigger does nothing

    animator.SetTrigger("Animate");
    app->Step();
    EXPECT_EQ(animator.currentState(), "Close");
    EXPECT_FALSE(animator.IsTriggerSet("Animate"));  // used up
    EXPECT_FLOAT_EQ(animator.GetCurrentStateLength(), 0.75f);
    // The frame that enters Close does not advance it. Twelve more give 0.4 s, and the scale is 1
    // - 0.4 / 0.75, about 0.467.
    app->StepFrames(12);  // 0.4 s
    EXPECT_NEAR(screen.transform.localScale.x, 1 - 0.4f / 0.75f, 1e-3);
    // 23 frames in all make about 0.767 s, the first frame past the end of Close; at 22 it would
    // be about 0.733 s.
    app->StepFrames(11);  // past 0.75 s: the event ran once, then the exit time moved on
    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(animator.currentState(), "Gone");
    EXPECT_FLOAT_EQ(animator.GetCurrentStateLength(), 0.5f);

    animator.SetEnabled(false);
    animator.SetEnabled(true);  // switched on again, it starts over
    // The restart takes place inside SetEnabled, with no Step before this check.
    EXPECT_EQ(animator.currentState(), "Idle");
}

TEST_F(TweenTest, ParticlesBurstLiveTheirLifeAndStop) {
    SceneObject& effect = app->CreateObject("Hearts");
    auto& particles = effect.AddComponent<ParticleSystem>();
    particles.burstCount = 15;
    particles.rateOverTime = 30;
    particles.duration = 0.5f;
    particles.startLifetime = 0.4f;
    particles.seed = 11;
    EXPECT_TRUE(particles.isPlaying());  // plays on awake, from the first step
    // The burst of 15 is there from the start, and 0.2 s at 30 a second adds 6, which makes 21.
    particles.Simulate(0.2f);
    EXPECT_EQ(particles.particleCount(), 21);  // six more at 30 a second
    particles.Simulate(0.3f);                  // emission ends at 0.5 s; the burst has died
    EXPECT_FALSE(particles.isPlaying());
    // The 15 left are the six from the first call and nine from the second, 0.3 s at 30 a second.
    // They match the burst's size by chance of the numbers.
    EXPECT_EQ(particles.particleCount(), 15);
    particles.Simulate(0.5f);
    EXPECT_EQ(particles.particleCount(), 0);
    // Playing and alive differ: emission ended earlier, but the system counts as alive until its
    // last particle has gone.
    EXPECT_FALSE(particles.isAlive());

    particles.loop = true;
    particles.Play();
    // More than two durations of 0.5 s, so the system would have stopped without loop.
    particles.Simulate(1.2f);
    EXPECT_TRUE(particles.isPlaying());
    particles.Stop();
    // Stop ends emission but leaves living particles to finish; 0.5 s outlasts their 0.4 s.
    particles.Simulate(0.5f);
    EXPECT_EQ(particles.particleCount(), 0);
}

TEST_F(TweenTest, ParticlesStayWhereTheyWereBornAndDrawAboveTheInterface) {
    SceneObject& canvas = MakeCanvas(*app);
    SceneObject& button = UiRect(canvas, "Button", {0, 0}, {400, 400});
    button.AddComponent<Image>().color = {0, 0, 1, 1};
    SceneObject& effect = app->CreateObject("Sparkle", &button);
    auto& particles = effect.AddComponent<ParticleSystem>();
    // One still particle with the same alpha at start and end, so the sampled pixel can be
    // compared with plain red.
    particles.burstCount = 1;
    particles.rateOverTime = 0;
    particles.startSpeed = 0;
    particles.startSize = 0.2f;
    particles.startColor = {1, 0, 0, 1};
    particles.endAlpha = 1;
    // The particle has to be born before the button moves, or it would start at the new place.
    app->Step();
    button.rect()->anchoredPosition = {300, 0};  // the emitter moves away; its particle stays
    app->Step();
    const PixelImage shot = app.render().ReadScreen();
    EXPECT_TRUE(Near(PresentationApp::PixelAt(shot, {270, 480}), {255, 0, 0, 255}));
}

}  // namespace
}  // namespace tw::testing
