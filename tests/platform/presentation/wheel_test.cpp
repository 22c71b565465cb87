/*
 * Checks weighted choice first as plain functions, then through a prize wheel stepped frame by
 * frame in a small scene. Random generators are seeded with fixed numbers, and shares are compared
 * within a tolerance. The wheel tests share a fixture of four segments weighted 1, 1, 0 and 2, so
 * the third must not be chosen.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/text.h"
#include "platform/wheel/prize_wheel.h"
#include "platform/wheel/weighted_pick.h"
#include "support/presentation_app.h"
#include "ui_builders.h"

namespace tw::testing {
namespace {

TEST(WeightedPick, FollowsTheWeightsOverManyPicks) {
    const std::vector<float> weights{50, 30, 0, 20};
    std::mt19937 random(42);
    std::vector<int> counts(weights.size());
    constexpr int kPicks = 40000;
    // The pick goes through the swap with the same generator, so the counts describe the two steps
    // together.
    for (int i = 0; i < kPicks; ++i) ++counts[SwapZeroWeight(PickWeighted(weights, random), weights, random)];
    EXPECT_EQ(counts[2], 0);
    // The weights sum to 100, so 50 means a share of 0.5; chance alone spreads that by about
    // 0.0025 over 40000 picks.
    EXPECT_NEAR(counts[0] / double(kPicks), 0.5, 0.01);
    EXPECT_NEAR(counts[1] / double(kPicks), 0.3, 0.01);
    EXPECT_NEAR(counts[3] / double(kPicks), 0.2, 0.01);
}

TEST(WeightedPick, AChosenZeroWeightSegmentIsSwappedForANonZeroOne) {
    const std::vector<float> weights{0, 2, 0, 1};
    std::mt19937 random(1);
    std::vector<int> counts(weights.size());
    for (int i = 0; i < 2000; ++i) ++counts[SwapZeroWeight(0, weights, random)];
    EXPECT_EQ(counts[0] + counts[2], 0);
    // About 1000 each are expected; by weight the last would get only about 667 and fail.
    EXPECT_GT(counts[1], 800);  // uniform among the non-zero ones, not by weight
    EXPECT_GT(counts[3], 800);
    EXPECT_EQ(SwapZeroWeight(1, weights, random), 1);
    // With nothing to swap for, the choice stands; no weight at all picks uniformly.
    EXPECT_EQ(SwapZeroWeight(2, {0, 0, 0}, random), 2);
    // An empty list gives -1, which must not be used as an index.
    EXPECT_EQ(PickWeighted({}, random), -1);
    std::vector<int> uniform(3);
    for (int i = 0; i < 3000; ++i) ++uniform[PickWeighted({0, 0, 0}, random)];
    for (int c : uniform) EXPECT_GT(c, 850);
}

class WheelTest : public ::testing::Test {
protected:
    WheelTest() {
        SceneObject& canvas = MakeCanvas(*app);
        SceneObject& o = UiRect(canvas, "Wheel", {0, 0}, {600, 600});
        wheel = &o.AddComponent<PrizeWheel>();
        wheel->segments = {
            {nullptr, "10", 10, 1}, {nullptr, "25", 25, 1}, {nullptr, "50", 50, 0}, {nullptr, "99", 99, 2}};
        wheel->spinDuration = 2;
        // Segments, duration and seed are set before the first step, so the wheel is first stepped
        // with its final setup.
        wheel->Seed(5);
        app->Step();
    }
    PresentationApp app;
    PrizeWheel* wheel;
};

TEST_F(WheelTest, ASpinCallsStartThenEndsOnTheChosenSegmentUnderThePointer) {
    int starts = 0;
    std::vector<int> won;
    wheel->onSpinStart = [&] { ++starts; };
    wheel->onSpinEnd = [&](const PrizeWheel::Segment& s) { won.push_back(s.amount); };
    wheel->Spin();
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(wheel->isSpinning());
    wheel->Spin();  // ignored while turning
    EXPECT_EQ(starts, 1);
    // The two-second spin must end on the 60th step and not before, which fits steps of 1/30
    // second.
    app->StepFrames(59);
    EXPECT_TRUE(won.empty());
    app->Step();
    ASSERT_EQ(won.size(), 1u);
    EXPECT_FALSE(wheel->isSpinning());
    const int index = wheel->lastIndex();
    EXPECT_EQ(won[0], wheel->segments[index].amount);
    EXPECT_NE(index, 2);  // weight 0
    // The chosen segment's spoke points straight up.
    const float angle = wheel->wheelCircle->transform.localEulerAngles.z - 90.0f * static_cast<float>(index);
    // Four segments stand 90 degrees apart, so segment 3 needs a turn of 270. The remainder folds
    // whole turns away: -90 - 270 = -360 also counts as 0.
    EXPECT_NEAR(std::remainder(angle, 360.0f), 0.0f, 1e-3);
}

TEST_F(WheelTest, ManySpinsFollowTheWeights) {
    std::vector<int> counts(wheel->segments.size());
    for (int i = 0; i < 8000; ++i) ++counts[wheel->ChooseSegment()];
    EXPECT_EQ(counts[2], 0);
    // The weights sum to 4, so the last segment expects 2/4 and the first 1/4.
    EXPECT_NEAR(counts[3] / 8000.0, 0.5, 0.03);
    EXPECT_NEAR(counts[0] / 8000.0, 0.25, 0.03);
}

TEST_F(WheelTest, TheWheelIsDrawnWithItsSegments) {
    SceneObject* circle = wheel->wheelCircle.get();
    ASSERT_NE(circle, nullptr);
    // The segment of weight 0 is still given its place on the wheel.
    EXPECT_EQ(circle->childCount(), 4);
    EXPECT_EQ(circle->Find("Segment 3/Label")->GetComponent<Text>()->text, "99");
}

}  // namespace
}  // namespace tw::testing
