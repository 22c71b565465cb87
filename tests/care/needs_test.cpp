// The baby's needs in the real "Care" scene: the first start, the catch-up over a closed game
// (the baby's file remembers when it was left), the faces driven by the needs, dirt spots,
// and the personality choice.
#include <gtest/gtest.h>

#include <algorithm>

#include "care/naming.h"
#include "carestate/care_state.h"
#include "platform/ui/toggle.h"
#include "support/care_fixture.h"

namespace tw::test {
namespace {

using std::chrono::hours;

// Writes the baby's four needs directly, lets time pass through a restart, a few frames or a
// direct UpdateStatus call, and checks what the scene makes of them. Each test, and each case in a
// loop, builds its own game, so no state carries over. Where a restart is involved, the needs and
// the sleep flag must be set before it and the baby fetched again after the scene is reopened.
constexpr float kFrameDrift = 0.1f;  // what the loading screen and a few frames of play take off

void SetNeeds(Tamago& baby, float happy, float hunger, float energy, float hygiene) {
    baby.happy = happy;
    baby.hunger = hunger;
    baby.energy = energy;
    baby.hygiene = hygiene;
}

void ExpectNeeds(Tamago& baby, float happy, float hunger, float energy, float hygiene) {
    EXPECT_NEAR(baby.happy, happy, kFrameDrift);
    EXPECT_NEAR(baby.hunger, hunger, kFrameDrift);
    EXPECT_NEAR(baby.energy, energy, kFrameDrift);
    EXPECT_NEAR(baby.hygiene, hygiene, kFrameDrift);
}

int DirtSpots(CareGame& game) {
    int spots = 0;
    // Spots are told from other children by name. One already marked for destruction can still be
    // listed, so it is not counted.
    for (SceneObject* child : game.Object("Canvas/BodyController/BubbleSpawn").children())
        spots += child->name() == "Dirt" && !child->destroyRequested();
    return spots;
}

TEST(CareNeeds, AFirstStartWithoutFilesHasTheFirstRunValues) {
    CareGame game;
    game.Open();
    ExpectNeeds(game.baby(), 50, 50, 100, 50);
    EXPECT_EQ(Tamago::Money(game.app()), 1500);
    const CareState& shared = CareStateOf(game.app());
    EXPECT_NEAR(shared.timePassed, 0, 0.001);
    EXPECT_EQ(shared.actorLevel, 1);
    EXPECT_EQ(shared.MouthID, 6);
    EXPECT_TRUE(game.app().prefs().HasKey("timeBefore"));
}

TEST(CareNeeds, TheNextStartCatchesUpFromWhenTheBabyWasLeft) {
    struct Case {
        const char* name;
        hours away;
        bool asleep;
        float happy, hunger, energy, hygiene;  // after the span, from 40/80/20/45
    };
    // Ten hours take 36 from happy, 45 from hunger and 40 from hygiene, asleep or not. Energy
    // differs: awake it falls from 20 and stops at 0, asleep it rises by 4 an hour to 60.
    for (const Case& c : {Case{"ten hours awake", hours(10), false, 4, 35, 0, 5},
                          Case{"ten hours asleep", hours(10), true, 4, 35, 60, 5},
                          Case{"clock set back: no time away", hours(-10), false, 40, 80, 20, 45}}) {
        SCOPED_TRACE(c.name);
        CareGame game;
        game.Open();
        SetNeeds(game.baby(), 40, 80, 20, 45);
        game.baby().isSleepTime = c.asleep;
        game.Restart(c.away);
        game.Open();
        ExpectNeeds(game.baby(), c.happy, c.hunger, c.energy, c.hygiene);
        // timePassed is in hours and never negative: a clock set back by ten hours counts as 0.
        EXPECT_NEAR(CareStateOf(game.app()).timePassed, std::max(0.0f, static_cast<float>(c.away.count())), 0.01);
    }
}

TEST(CareNeeds, ANeedAtTenShowsTheSadFaceAndBetweenTenAndElevenNoFace) {
    for (const float hunger : {10.0f, 10.5f}) {
        SCOPED_TRACE(hunger);
        CareGame game;
        game.Open("Care", 10);
        Tamago& baby = game.baby();
        // Blinks come by chance, so one quiet check would prove little; at about one in two,
        // twelve without any would be roughly a 1 in 4096 accident.
        for (int check = 0; check < 12; ++check) {  // a blink would come in about half of them
            // Written anew each round, since the frames in between lower the needs and hunger
            // would drift away from the value under test.
            SetNeeds(baby, 50, hunger, 50, 50);
            // Makes the face check due at once, without waiting out its countdown.
            baby.timeRemainingDone = true;
            game.app().StepFrames(3);
            // The sad face comes at the first check, so one round is enough at exactly 10.
            if (hunger == 10.0f) break;
            EXPECT_EQ(game.Shown(CareSlot::Mouth), "6");
            EXPECT_EQ(game.Shown(CareSlot::Eyes), "6");
        }
        if (hunger == 10.0f) {
            EXPECT_EQ(game.Shown(CareSlot::Mouth), "19");
            EXPECT_EQ(game.Shown(CareSlot::Eyes), "83");
        }
        // A check that ran clears the flag and starts the countdown again from its full length.
        EXPECT_FALSE(baby.timeRemainingDone);
        EXPECT_NEAR(baby.timeRemaining, Tamago::kFaceCheckSeconds, 0.2);
    }
}

TEST(CareNeeds, NoFacesWhileAsleep) {
    CareGame game;
    game.Open("Care", 10);
    // Awake, needs this low would bring the sad face, so the unchanged mouth is due to sleep
    // alone.
    SetNeeds(game.baby(), 5, 5, 5, 5);
    game.baby().isSleepTime = true;
    game.baby().timeRemainingDone = true;
    game.app().StepFrames(3);
    EXPECT_EQ(game.Shown(CareSlot::Mouth), "6");
    EXPECT_TRUE(game.baby().timeRemainingDone) << "the check waits";
}

TEST(CareNeeds, DirtSpotsOnlyAtLowHygiene) {
    CareGame game;
    game.Open();
    Tamago& baby = game.baby();
    const int firstRun = DirtSpots(game);  // the first catch-up at hygiene 50 may leave a few
    for (int i = 0; i < 20; ++i) {
        baby.hygiene = 80;
        baby.UpdateStatus();
    }
    // A frame is run before counting, so that the result of the twenty updates has settled.
    game.app().Step();
    EXPECT_EQ(DirtSpots(game), firstRun);
    int before = firstRun;
    for (int i = 0; i < 20; ++i) {
        // Set again before each update, because the needs fall as frames pass.
        baby.hygiene = 5;
        baby.UpdateStatus();
        game.app().Step();
        const int now = DirtSpots(game);
        // A single update may add at most 19 spots. It may also add none, which is why only the
        // total after all rounds has to be above zero.
        EXPECT_LE(now - before, 19);
        before = now;
    }
    EXPECT_GT(before, 0);
}

TEST(CareNeeds, PersonalityNamesAreExactAndNoToggleMeansCute) {
    CareGame game(false);
    game.Open();
    CareState& shared = CareStateOf(game.app());
    // The match is case-sensitive: "Cute" sets no flag at all, while "shy" is accepted.
    game.baby().SetPersonality("Cute");
    EXPECT_FALSE(shared.cute || shared.shy || shared.funny);
    game.baby().SetPersonality("shy");
    EXPECT_TRUE(shared.shy);
    auto* chooser = game.Object("Canvas/UI/Introduction/ChoosePersonality").GetComponent<CheckForPersonality>();
    ASSERT_NE(chooser, nullptr);
    // With no toggle on, cute is set as the fallback without clearing the others, so two flags are
    // on at once here.
    chooser->CheckForToggles();
    EXPECT_TRUE(shared.cute);
    EXPECT_TRUE(shared.shy) << "a flag set earlier is kept";
    chooser->funny->SetIsOnWithoutNotify(true);
    // A toggle that is on decides alone: funny is set and both other flags are cleared.
    chooser->CheckForToggles();
    EXPECT_TRUE(shared.funny);
    EXPECT_FALSE(shared.cute || shared.shy);
}

}  // namespace
}  // namespace tw::test
