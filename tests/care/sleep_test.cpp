// The baby's sleep in the real "Care" scene, by taps: it survives a restart (found in bed in the
// dark), the map wakes it, it wakes by itself once rested, and it makes no remarks asleep.
#include <gtest/gtest.h>

#include "care/baby_chatter.h"
#include "platform/ui/pointer_gestures.h"
#include "support/care_fixture.h"

namespace tw::test {
namespace {

class Sleep : public ::testing::Test {
protected:
    void SetUp() override { game.Open(); }
    void TapPath(const std::string& path) {
        Tap(game.app(), ScreenPointOf(game.app(), game.Object(path)));
        game.StepSeconds(0.7);  // windows and the baby's slide settle
    }
    // To the bedroom by the map, into bed, the lights off.
    void PutToBed(float energy) {
        TapPath("Canvas/UI/MapButton");
        TapPath("Canvas/UI/Map/Panel/BedRoomButton");
        game.baby().energy = energy;
        TapPath("Canvas/House/BedButton");
        TapPath("Canvas/UI/TurnLightsButton");
        ASSERT_TRUE(game.baby().isSleepTime);
        ASSERT_TRUE(game.Object("Canvas/UI/Lights").activeSelf());
    }
    void ExpectAwakeInThe(HouseRoom room) {
        EXPECT_FALSE(game.baby().isSleepTime);
        EXPECT_EQ(game.room(), room) << "not in bed";
        EXPECT_FALSE(game.Object("Canvas/House/BedZoom").activeSelf());
        EXPECT_FALSE(game.Object("Canvas/UI/Lights").activeSelf());
        game.StepSeconds(1.1);  // past a blink the face check held back in sleep may start on waking
        EXPECT_EQ(game.Shown(CareSlot::Eyes), "6") << "eyes open";
    }
    CareGame game;
};

TEST_F(Sleep, AsleepWhenTheGameClosedItIsFoundInBedInTheDark) {
    PutToBed(30);
    game.Restart(std::chrono::hours(1));
    game.Open();
    EXPECT_TRUE(game.baby().isSleepTime);
    EXPECT_EQ(game.room(), HouseRoom::OnBed) << "not in the living room";
    EXPECT_FALSE(game.Object("Canvas/House/LivingRoom").activeSelf());
    EXPECT_TRUE(game.Object("Canvas/House/BedZoom").activeSelf());
    EXPECT_TRUE(game.Object("Canvas/UI/Lights").activeSelf());
    EXPECT_EQ(game.Shown(CareSlot::Eyes), "22");
    ASSERT_TRUE(game.Object("Canvas/UI/TurnLightsButton/WakeUpButton").activeInHierarchy());
    TapPath("Canvas/UI/TurnLightsButton/WakeUpButton");
    ExpectAwakeInThe(HouseRoom::BedRoom);
}

TEST_F(Sleep, AnotherRoomByTheMapWakesIt) {
    PutToBed(30);
    TapPath("Canvas/UI/MapButton");
    TapPath("Canvas/UI/Map/Panel/KitchenButton");
    ExpectAwakeInThe(HouseRoom::Kitchen);
}

TEST_F(Sleep, RestedItWakesByItself) {
    PutToBed(60);
    game.baby().energy = 99.9f;  // a long nap later
    game.StepSeconds(0.1f / Tamago::kEnergyPerSecond + 1);
    ExpectAwakeInThe(HouseRoom::BedRoom);
    // Put to bed rested, it sleeps on until woken.
    TapPath("Canvas/House/BedButton");
    game.StepSeconds(0.1f / Tamago::kEnergyPerSecond + 1);
    EXPECT_TRUE(game.baby().isSleepTime);
    EXPECT_EQ(game.room(), HouseRoom::OnBed);
}

TEST_F(Sleep, NoRemarksAsleep) {
    game.baby().SetPersonality("cute");
    auto& chatter = *game.Object("Canvas/BodyController").GetComponent<BabyChatter>();
    PutToBed(30);
    chatter.timeToNextRemark = 0;
    game.StepSeconds(1);
    EXPECT_FALSE(game.Object("Canvas/BodyController/SpeechBox").activeSelf());
    TapPath("Canvas/UI/TurnLightsButton/WakeUpButton");
    chatter.timeToNextRemark = 0;
    game.StepSeconds(0.5);
    EXPECT_TRUE(game.Object("Canvas/BodyController/SpeechBox").activeSelf()) << "awake, it talks again";
}

}  // namespace
}  // namespace tw::test
