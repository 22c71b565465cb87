// The care rooms as the player sees them: in each room the things to tap or drag lie apart, so
// no button covers a tool or another button.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "care/open_map.h"
#include "platform/time/local_clock.h"
#include "platform/ui/pointer_gestures.h"
#include "support/care_fixture.h"
#include "support/screen_box.h"

namespace tw::test {
namespace {

TEST(CareRooms, NoControlCoversAnotherInAnyRoom) {
    CareGame game;
    game.Open("Care", 10);
    OpenMap& map = *game.Object("Canvas/House").GetComponent<OpenMap>();
    const struct {
        const char* room;
        void (OpenMap::*open)();
    } rooms[] = {{"living room", &OpenMap::ChangeToLivingRoom},
                 {"bathroom", &OpenMap::ChangeToBathRoom},
                 {"bedroom", &OpenMap::ChangeToBedRoom},
                 {"kitchen", &OpenMap::ChangeToKitchen}};
    const char* controls[] = {
        "Canvas/UI/MapButton",         "Canvas/UI/ProfileButton",     "Canvas/UI/JobsButton",
        "Canvas/UI/TurnLightsButton",  "Canvas/UI/BackButton",        "Canvas/RoomTools/Soap",
        "Canvas/RoomTools/Shower",     "Canvas/House/BedButton",      "Canvas/House/Wardrobe",
        "Canvas/House/CraftingButton", "Canvas/House/FreezerButton1", "Canvas/House/FreezerButton2",
        "Canvas/House/BedRoom/Bed"};
    for (const auto& room : rooms) {
        (map.*room.open)();
        game.StepSeconds(0.5);
        std::vector<ScreenBox> shown;
        for (const char* path : controls)
            if (SceneObject* object = game.app().Find(path); object && object->activeInHierarchy())
                shown.push_back(ScreenBoxOf(game.app(), *object));
        if (SceneObject* star = game.Object("Canvas/UI").Find("Match3Button"); star && star->activeInHierarchy())
            shown.push_back(ScreenBoxOf(game.app(), *star));
        EXPECT_GE(shown.size(), 4u) << room.room;
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(shown[i].Overlaps(shown[j]))
                    << room.room << ": " << shown[i].path << " and " << shown[j].path << " overlap";
    }
}

// Drawn later is drawn on top: at night the room's buttons lie under the darkness with the
// minigame's star, the light switch and the way back above it, every window over them all.
TEST(CareRooms, TheStarLiesWithTheRoomsButtonsUnderTheNightAndTheWindows) {
    CareGame game;
    game.Open("Care", 10);
    SceneObject& ui = game.Object("Canvas/UI");
    auto order = [&](const char* name) {
        SceneObject* child = ui.Find(name);
        return child ? child->siblingIndex() : -1;
    };
    const int star = order("Match3Button");
    const int night = order("Lights");
    ASSERT_GE(star, 0);
    EXPECT_LT(order("MapButton"), night);
    EXPECT_LT(star, night);
    EXPECT_GT(order("TurnLightsButton"), night);
    EXPECT_GT(order("BackButton"), night);
    for (const char* window : {"Fridge", "CraftUI", "Lojinha", "Map", "Jobs", "JobReward"})
        EXPECT_GT(order(window), star) << window;
}

TEST(CareRooms, TappingTheBedItselfPutsTheBabyToBed) {
    CareGame game;
    game.Open("Care", 10);
    game.Object("Canvas/House").GetComponent<OpenMap>()->ChangeToBedRoom();
    game.StepSeconds(0.5);
    Tap(game.app(), ScreenPointOf(game.app(), game.Object("Canvas/House/BedRoom/Bed")));
    game.StepSeconds(0.5);
    EXPECT_TRUE(game.baby().isSleepTime);
    EXPECT_EQ(game.room(), HouseRoom::OnBed);
    EXPECT_TRUE(game.Object("Canvas/UI/TurnLightsButton").activeSelf());
}

// The windows show the sky of the device's clock: the backdrops have the living room by day
// and the bedroom by night; the picture of the other light covers them at the other time.
TEST(CareRooms, TheLivingRoomAndBedroomWindowsFollowTheDeviceClock) {
    CareGame game;
    game.Open("Care", 10);  // at noon
    OpenMap& map = *game.Object("Canvas/House").GetComponent<OpenMap>();
    auto overlay = [&](const char* room) {
        return game.Object(std::string("Canvas/House/") + room + "/Window").activeInHierarchy();
    };
    struct Case {
        int hours;  // moved on from the last case
        bool night;
    };
    for (const Case& c : {Case{0, false}, Case{6, false}, Case{1, true}, Case{9, true}, Case{3, false}}) {
        game.AdvanceClock(std::chrono::hours(c.hours));
        map.ChangeToLivingRoom();
        game.app().Step();
        const bool living = overlay("LivingRoom");
        map.ChangeToBedRoom();
        game.app().Step();
        SCOPED_TRACE(FormatIsoLocalTime(game.app().localClock().Now()));
        EXPECT_EQ(living, c.night) << "the living room's night window";
        EXPECT_EQ(overlay("BedRoom"), !c.night) << "the bedroom's day window";
    }
}

}  // namespace
}  // namespace tw::test
