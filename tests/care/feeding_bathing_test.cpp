// Feeding and bathing in the real "Care" scene, through the pointer: a dish dragged to the
// mouth, the soap's bubbles, the shower's rinse, and the baby dragged across the room.
#include <gtest/gtest.h>

#include <vector>

#include "care/body_collisor.h"
#include "care/drag_tools.h"
#include "care/inventory.h"
#include "care/mouth_collisor.h"
#include "care/open_map.h"
#include "care/pantry_table.h"
#include "platform/anim/particle_system.h"
#include "platform/input/input.h"
#include "platform/ui/pointer_gestures.h"
#include "platform/ui/text.h"
#include "support/care_fixture.h"
#include "support/screen_box.h"

namespace tw::test {
namespace {

// Most tests enter a room through map() and then act by pointer gestures or by setting a
// component's state directly. Contacts between objects are noticed as frames run, so a position
// set by hand needs a step before its effect is checked.
class CareRoom : public ::testing::Test {
protected:
    void SetUp() override { game.Open("Care", 10); }
    OpenMap& map() { return *game.Object("Canvas/House").GetComponent<OpenMap>(); }
    BodyCollisor& body() { return *game.Object("Canvas/BodyController/BubbleSpawn").GetComponent<BodyCollisor>(); }
    DragSoap& soapTool() { return *game.Object("Canvas/RoomTools/Soap").GetComponent<DragSoap>(); }
    MouthCollisor& mouthCollisor() { return *game.Object("Canvas/BodyController/Mouth").GetComponent<MouthCollisor>(); }
    // Drags `object` onto `target` and lets go there.
    void DragOnto(const std::string& object, const std::string& target) {
        // Both points are read before the gesture begins, and their difference is the path,
        // covered in eight moves.
        const Vec2 from = ScreenPointOf(game.app(), game.Object(object));
        const Vec2 to = ScreenPointOf(game.app(), game.Object(target));
        DragGesture(game.app(), from, to - from, 8);
    }
    // The kitchen's fridge open, with two loaves of bread.
    void OpenFridge() {
        // The stock is set before the fridge is opened. The tests below count on these two loaves:
        // a dish that goes back leaves 2, an eaten one leaves 1.
        map().ChangeToKitchen();
        game.StepSeconds(0.3);
        *game.Object("TamagoHandler").GetComponent<Inventory>()->AmountOfField("PaoAmmount") = 2;
        Tap(game.app(), ScreenPointOf(game.app(), game.Object("Canvas/House/FreezerButton2")));
        game.StepSeconds(0.5);  // the pictures arrive
    }
    // The soap rubbed on the body for `frames`, then put away: the bubbles it left.
    int Foam(int frames) {
        // The soap is put on the body and flagged as dragged, without a pointer, so the number of
        // frames in contact is exact. The flag is cleared and the soap moved far off before the
        // last step, so that no more foam is made when the bubbles are counted.
        SceneObject& soap = game.Object("Canvas/RoomTools/Soap");
        soap.SetWorldPosition(game.Object("Canvas/BodyController/BubbleSpawn").WorldPosition());
        soapTool().isSoapDragging = true;
        game.app().StepFrames(frames);
        soapTool().isSoapDragging = false;
        soap.SetWorldPosition({5, 5, 0});
        game.app().Step();
        return body().totalBubbles;
    }
    static constexpr const char* kBread = "Canvas/UI/Fridge/Scroll/Viewport/Content/Pao";
    CareGame game;
};

// The hunger rises as soon as the dish is released, while the carried dish and the three face
// pictures are checked two frames later. The eating face is passing: after 1.1 s the usual
// pictures are back and isFoodTime is cleared.
TEST_F(CareRoom, ADishReleasedOnTheMouthIsEatenWithAHappyFace) {
    OpenFridge();
    const float hunger = game.baby().hunger;
    // The gain is read from the pantry table, so a change to the bread's value there needs none
    // here. The tolerance below covers what hunger loses during the gesture.
    const int hungryAmmount = PantryTableFor(game.app()).items[*PantryIndexOfField("PaoAmmount")].hunger;
    DragOnto(kBread, "Canvas/BodyController/Mouth");
    EXPECT_NEAR(game.baby().hunger, hunger + static_cast<float>(hungryAmmount), 0.05);
    game.app().StepFrames(2);
    EXPECT_EQ(game.Object("Canvas/UI/CarriedFood").childCount(), 0) << "the dish is gone";
    EXPECT_EQ(game.Shown(CareSlot::Mouth), "37");
    EXPECT_EQ(game.Shown(CareSlot::Eyes), "62");
    EXPECT_EQ(game.Shown(CareSlot::Brows), "18");
    EXPECT_TRUE(mouthCollisor().isFoodTime);
    game.StepSeconds(1.1);
    EXPECT_EQ(game.Shown(CareSlot::Mouth), "6");
    EXPECT_EQ(game.Shown(CareSlot::Eyes), "6");
    EXPECT_EQ(game.Shown(CareSlot::Brows), "1");
    EXPECT_FALSE(mouthCollisor().isFoodTime);
}

// A dish pulled up out of the fridge at `from`, carried along `through` (screen points) and let
// go at the last one.
void CarryAndLetGo(Application& app, Vec2 from, std::vector<Vec2> through) {
    // Screen y grows upwards, so this extra first point lies 120 pixels above the dish.
    through.insert(through.begin(), from + Vec2{0, 120});
    // Each event gets a frame of its own, so the dish is really at each point of the path and can
    // enter or leave a trigger there.
    auto push = [&](InputEvent::Type type, Vec2 at) {
        InputEvent e;
        e.type = type;
        e.position = at;
        app.State<Input>().Push(e);
        app.Step();
    };
    push(InputEvent::Type::PointerDown, from);
    Vec2 at = from;
    for (const Vec2 to : through) {
        // Every leg is split into eight equal moves and ends exactly on its point: a leg of 800
        // pixels advances 100 a frame.
        for (int i = 1; i <= 8; ++i) push(InputEvent::Type::PointerMove, at + (to - at) * (static_cast<float>(i) / 8));
        at = to;
    }
    // The dish rests for three frames before the release, so contact with the last point, or the
    // loss of contact with the mouth, is settled when the finger lifts.
    app.StepFrames(3);
    push(InputEvent::Type::PointerUp, at);
}

// The mouth opens only while a dish is at it: one let go on the chest (inside the body's own
// trigger) or taken to the mouth and away leaves it shut, and the need faces go on.
TEST_F(CareRoom, ADishLetGoOffTheMouthLeavesItShutAndTheFacesGoOn) {
    OpenFridge();
    const Vec2 mouth = ScreenPointOf(game.app(), game.Object("Canvas/BodyController/Mouth"));
    const ScreenBox box = ScreenBoxOf(game.app(), game.Object("Canvas/BodyController/Mouth"));
    // The distances are taken from the mouth's size on screen, so they hold at any resolution:
    // with a mouth 40 pixels high, the chest point is 100 pixels below it.
    const Vec2 chest = mouth - Vec2{0, 2.5f * (box.top - box.bottom)};
    const Vec2 aside = mouth + Vec2{3 * (box.right - box.left), 0};
    struct Case {
        const char* name;
        std::vector<Vec2> through;
    };
    for (const Case& c : {Case{"on the chest", {chest}}, Case{"to the mouth and away", {mouth, aside}}}) {
        SCOPED_TRACE(c.name);
        CarryAndLetGo(game.app(), ScreenPointOf(game.app(), game.Object(kBread)), c.through);
        EXPECT_EQ(game.Object("Canvas/UI/CarriedFood").childCount(), 0) << "the dish went back";
        // After this wait a passing face has had its time, so a mouth that is still open would be
        // stuck.
        game.StepSeconds(MouthCollisor::kFaceSeconds + 0.2);
        EXPECT_EQ(game.Shown(CareSlot::Mouth), "6");
        EXPECT_FALSE(mouthCollisor().isFoodTime);
        EXPECT_EQ(*game.Object("TamagoHandler").GetComponent<Inventory>()->AmountOfField("PaoAmmount"), 2);
        game.baby().hunger = 5;  // the next face check shows the sad face
        // With no time remaining the next face check is due at once, and picture 19 proves that
        // the refused dish doesn't keep the need faces from changing.
        game.baby().timeRemaining = 0;
        game.app().StepFrames(5);
        EXPECT_EQ(game.Shown(CareSlot::Mouth), "19");
        // Hunger goes back out of the sad range, since the next case expects the usual mouth, 6,
        // again.
        game.baby().hunger = 60;
    }
}

// This is the same drag that feeds the baby in the first test; the soap's flag alone makes the
// difference.
TEST_F(CareRoom, ADishIsNotEatenWhileTheSoapIsHeld) {
    OpenFridge();
    const float hunger = game.baby().hunger;
    soapTool().isSoapDragging = true;
    DragOnto(kBread, "Canvas/BodyController/Mouth");
    game.app().StepFrames(2);
    EXPECT_EQ(*game.Object("TamagoHandler").GetComponent<Inventory>()->AmountOfField("PaoAmmount"), 2)
        << "back in the fridge";
    // Hunger runs down with time, so without a meal it must be strictly lower than before the
    // drag.
    EXPECT_LT(game.baby().hunger, hunger);
}

TEST_F(CareRoom, AFullBabyRefusesADishAndSaysSoAndTheDishGoesBack) {
    OpenFridge();
    // The limit lies between the two values tried here: at 99.5 the dish is refused, at 98.5 it is
    // eaten.
    game.baby().hunger = 99.5f;
    const float happy = game.baby().happy;
    DragOnto(kBread, "Canvas/BodyController/Mouth");
    game.app().StepFrames(2);
    EXPECT_EQ(*game.Object("TamagoHandler").GetComponent<Inventory>()->AmountOfField("PaoAmmount"), 2)
        << "back in the fridge";
    EXPECT_EQ(game.Object("Canvas/UI/CarriedFood").childCount(), 0);
    // Happiness may run down a little during the gesture, so the check is for no gain, not for the
    // same value.
    EXPECT_LE(game.baby().happy, happy) << "not eaten";
    EXPECT_TRUE(game.Object("Canvas/BodyController/SpeechBox").activeSelf());
    // The line has nine letters: at the pace measured in dialogue_test.cpp it is complete after 1
    // + 8 * 4 = 33 frames, about 1.1 s, and is still on show at 1.5 s.
    game.StepSeconds(1.5);
    EXPECT_EQ(game.Object("Canvas/BodyController/SpeechBox/Line").GetComponent<Text>()->text, "I'm full!");

    game.StepSeconds(4);  // the line said, a baby just below full eats
    game.baby().hunger = 98.5f;
    DragOnto(kBread, "Canvas/BodyController/Mouth");
    EXPECT_EQ(*game.Object("TamagoHandler").GetComponent<Inventory>()->AmountOfField("PaoAmmount"), 1);
}

// Let go anywhere, or left lying when the player walks out, the soap and the shower are back
// in their places when the bathroom is entered.
TEST_F(CareRoom, TheSoapAndTheShowerGoBackToTheirPlaces) {
    map().ChangeToBathRoom();
    game.StepSeconds(0.3);
    for (const char* tool : {"Canvas/RoomTools/Soap", "Canvas/RoomTools/Shower"}) {
        SCOPED_TRACE(tool);
        SceneObject& object = game.Object(tool);
        // The place is copied before anything moves the tool, because anchoredPosition itself
        // changes with the drag.
        const Vec2 home = object.rect()->anchoredPosition;
        DragGesture(game.app(), ScreenPointOf(game.app(), object), {-200, -150}, 8);
        game.app().Step();
        EXPECT_EQ(object.rect()->anchoredPosition, home) << "let go";

        object.rect()->anchoredPosition = home + Vec2{-300, 100};  // still held as the room changes
        // No frame runs between the two room changes, so the tool must be put back by the change
        // of room itself, not by a later update.
        map().ChangeToKitchen();
        map().ChangeToBathRoom();
        EXPECT_EQ(object.rect()->anchoredPosition, home) << "on entering";
    }
}

TEST_F(CareRoom, RinsingTheLastBubbleEndsTheBathWithASparkle) {
    map().ChangeToBathRoom();
    game.StepSeconds(0.3);
    ASSERT_GT(Foam(6), 0);
    auto& sparkle = *game.Object("Canvas/BodyController/CleanSparkle").GetComponent<ParticleSystem>();
    EXPECT_FALSE(sparkle.isAlive());
    SceneObject& shower = game.Object("Canvas/RoomTools/Shower");
    const Vec2 foam = ScreenPointOf(game.app(), game.Object("Canvas/BodyController/BubbleSpawn"));
    // The loop ends when the foam is gone or after 40 passes; the count asserted after it tells
    // the two apart. Inside the loop some foam is always left, so the sparkle must not have
    // started yet.
    for (int pass = 0; pass < 40 && body().totalBubbles > 0; ++pass) {
        EXPECT_FALSE(sparkle.isAlive()) << "foam is left";
        // The water is measured anew on each pass, as the shower returns to its place when let go.
        // The shower is held by its head but moved by the distance from water to target, so it is
        // the water that lands on the foam.
        const Vec2 water = ScreenPointOf(game.app(), game.Object("Canvas/RoomTools/Shower/Water"));
        // Even passes end 150 pixels to the side and odd ones back over the foam, 60 pixels above
        // its middle for two passes, then 60 below for two. The offsets run (150, 60), (0, 60),
        // (150, -60), (0, -60) and repeat, so the water covers more of the patch.
        const Vec2 aside{pass % 2 ? 0.0f : 150.0f, pass % 4 < 2 ? 60.0f : -60.0f};
        DragGesture(game.app(), ScreenPointOf(game.app(), shower), foam + aside - water, 6);
    }
    ASSERT_EQ(body().totalBubbles, 0);
    EXPECT_TRUE(sparkle.isAlive());
}

TEST_F(CareRoom, TheSoapMakesAtMost401Bubbles) {
    map().ChangeToBathRoom();
    SceneObject& soap = game.Object("Canvas/RoomTools/Soap");
    soap.SetWorldPosition(game.Object("Canvas/BodyController/BubbleSpawn").WorldPosition());
    soapTool().isSoapDragging = true;
    game.app().StepFrames(6);
    EXPECT_GT(body().totalBubbles, 0);
    // The limit goes by this counter and not by the bubble objects, so setting it to 399 brings
    // the limit near without making that much foam. Two more bubbles are counted, up to 401, and
    // the rest of the ten frames add none.
    body().totalBubbles = 399;
    game.app().StepFrames(10);
    EXPECT_EQ(body().totalBubbles, 401);
    soapTool().isSoapDragging = false;
}

TEST_F(CareRoom, ABubbleIsRinsedOnlyOnTheShowersFifthStep) {
    map().ChangeToBathRoom();
    SceneObject& spawn = game.Object("Canvas/BodyController/BubbleSpawn");
    const int bubbles = Foam(3);
    ASSERT_GT(bubbles, 0);

    SceneObject& shower = game.Object("Canvas/RoomTools/Shower");
    auto& rinse = *shower.GetComponent<DragChuveiro>();
    // The shower held so that its water falls on the bubbles.
    const Vec3 waterOnTheBubbles =
        shower.WorldPosition() + spawn.WorldPosition() - game.Object("Canvas/RoomTools/Shower/Water").WorldPosition();
    // The shower's handlers are called directly with an empty event, which lets the test choose
    // the step count instead of waiting for it to come round.
    PointerEventData drag;
    for (const float step : {3.0f, 5.0f}) {
        // The shower is first taken away for a frame, so that the water meets the bubbles anew in
        // both cases.
        shower.SetWorldPosition({5, 5, 0});
        game.app().Step();
        // The step count is set before OnDrag, and the shower is placed after it, so whatever the
        // handler does with the empty event doesn't decide where the water falls.
        rinse.fixedUpdateCount = step;
        rinse.OnDrag(drag);
        shower.SetWorldPosition(waterOnTheBubbles);
        const float hygiene = game.baby().hygiene;
        game.app().StepFrames(2);
        if (step < 5) {
            EXPECT_EQ(body().totalBubbles, bubbles) << "not on step " << step;
        } else {
            EXPECT_LT(body().totalBubbles, bubbles);
            EXPECT_GT(game.baby().hygiene, hygiene);
        }
    }
    rinse.OnEndDrag(drag);
}

// Through the pointer: the shower taken by its head and moved on and off the foam until its
// water has fallen where the soap foamed (a bubble goes only on the shower's fifth step).
TEST_F(CareRoom, TheShowersWaterRinsesTheBubblesItFallsOn) {
    map().ChangeToBathRoom();
    game.StepSeconds(0.3);
    const int bubbles = Foam(6);
    ASSERT_GT(bubbles, 0);

    SceneObject& shower = game.Object("Canvas/RoomTools/Shower");
    const Vec2 foam = ScreenPointOf(game.app(), game.Object("Canvas/BodyController/BubbleSpawn"));
    // The passes stop at the first bubble rinsed. Several may be needed, since the water can reach
    // the foam on a step other than the fifth.
    for (int pass = 0; pass < 6 && body().totalBubbles == bubbles; ++pass) {
        const Vec2 water = ScreenPointOf(game.app(), game.Object("Canvas/RoomTools/Shower/Water"));
        const Vec2 head = ScreenPointOf(game.app(), shower);
        const Vec2 aside{pass % 2 ? 0.0f : 150.0f, 0};  // off the foam on every other pass
        DragGesture(game.app(), head, foam + aside - water, 6);
    }
    EXPECT_LT(body().totalBubbles, bubbles);
}

TEST_F(CareRoom, LeavingTheBathroomWashesTheBubblesAway) {
    map().ChangeToBathRoom();
    game.Object("Canvas/RoomTools/Soap")
        .SetWorldPosition(game.Object("Canvas/BodyController/BubbleSpawn").WorldPosition());
    soapTool().isSoapDragging = true;
    game.app().StepFrames(6);
    soapTool().isSoapDragging = false;
    ASSERT_GT(body().totalBubbles, 0);
    // The soap is still lying on the body when the room changes, and the foam must be gone one
    // frame later all the same.
    map().ChangeToKitchen();
    game.app().Step();
    EXPECT_EQ(body().totalBubbles, 0);
    // The counter and the bubble objects are separate, so the children are counted too: a counter
    // set to zero alone would leave the foam on the baby.
    int left = 0;
    for (SceneObject* child : game.Object("Canvas/BodyController/BubbleSpawn").children())
        left += child->name() == "Bubbles";
    EXPECT_EQ(left, 0);
    EXPECT_EQ(game.room(), HouseRoom::Kitchen) << "and no other room";
    EXPECT_FALSE(game.Object("Canvas/RoomTools/Soap").activeSelf());
}

// Only a slow drag over the baby is stroking: a tap talks, a quick sweep just moves it.
TEST_F(CareRoom, StrokingTheBabySlowlyMakesItHappierWithItsHappyFace) {
    struct Case {
        const char* what;
        Vec2 delta;
        int steps;
        bool happier;
    };
    // The sweep and the stroke follow the same path of 500 pixels downwards and differ in speed:
    // about 167 pixels a frame in 3 steps against about 11 in 45.
    for (const Case& c : {Case{"a tap", {0, 0}, 0, false}, Case{"a quick sweep", {0, -500}, 3, false},
                          Case{"a slow stroke", {0, -500}, 45, true}}) {
        SCOPED_TRACE(c.what);
        game.StepSeconds(1.5);  // the last face gone
        game.baby().happy = 50;
        const Vec2 head = ScreenPointOf(game.app(), game.Object("Canvas/BodyController/Parts/Hit")) + Vec2{0, 150};
        if (c.steps == 0)
            Tap(game.app(), head);
        else
            DragGesture(game.app(), head, c.delta, c.steps);
        if (c.happier) {
            // The stroke must earn more than a whole point, while the other two gestures may not
            // earn even a hundredth. Its happy face uses the same mouth and eyes as eating does.
            EXPECT_GT(game.baby().happy, 51);
            EXPECT_EQ(game.Shown(CareSlot::Mouth), "37");
            EXPECT_EQ(game.Shown(CareSlot::Eyes), "62");
        } else {
            EXPECT_LT(game.baby().happy, 50.01f);
            EXPECT_NE(game.Shown(CareSlot::Mouth), "37");
        }
    }
}

TEST_F(CareRoom, TheBabyDraggedFarRightStopsAtPointFour) {
    SceneObject& baby = game.Object("Canvas/BodyController");
    const Vec2 from = ScreenPointOf(game.app(), baby);
    DragGesture(game.app(), from, {400, 0}, 8);
    EXPECT_NEAR(baby.WorldPosition().x, 0.4f, 0.001);
    // The baby now stands at its right limit, so the way back is twice as long, enough to cross
    // the whole range of 0.8 and be stopped at the left one. Its screen point is read again
    // because it has moved.
    DragGesture(game.app(), ScreenPointOf(game.app(), baby), {-800, 0}, 8);
    EXPECT_NEAR(baby.WorldPosition().x, -0.4f, 0.001);
}

}  // namespace
}  // namespace tw::test

namespace tw::test {
namespace {

// The whole way is made by taps, as the player goes: map, bedroom, bed, lights, waking up. Each
// tap is followed by 0.7 s for what it opens or moves to settle before the next button is looked
// for.
TEST_F(CareRoom, PutToBedWithTheLightsOffTheBabyGainsEnergyUntilWokenUp) {
    auto tap = [&](const std::string& path) {
        Tap(game.app(), ScreenPointOf(game.app(), game.Object(path)));
        game.StepSeconds(0.7);
    };
    tap("Canvas/UI/MapButton");
    tap("Canvas/UI/Map/Panel/BedRoomButton");
    ASSERT_EQ(game.room(), HouseRoom::BedRoom);
    // Energy starts well below full, so there is room for the gain to show.
    game.baby().energy = 40;
    tap("Canvas/House/BedButton");
    EXPECT_TRUE(game.baby().isSleepTime);
    EXPECT_EQ(game.room(), HouseRoom::OnBed);
    EXPECT_EQ(game.Shown(CareSlot::Eyes), "22") << "asleep, its eyes are shut";
    tap("Canvas/UI/TurnLightsButton");
    EXPECT_TRUE(game.Object("Canvas/UI/Lights").activeSelf());
    // The energy is read after the lights go out, so the gain checked is that of the ten seconds
    // asleep in the dark.
    const float energy = game.baby().energy;
    game.StepSeconds(10);
    EXPECT_GT(game.baby().energy, energy);
    tap("Canvas/UI/TurnLightsButton/WakeUpButton");
    EXPECT_FALSE(game.baby().isSleepTime);
    game.StepSeconds(1);  // the face check held back in sleep may blink once on waking
    EXPECT_EQ(game.Shown(CareSlot::Eyes), "6");
    EXPECT_EQ(game.room(), HouseRoom::BedRoom);
    // The wake-up button is a child of this one, so hiding it takes both off the screen.
    EXPECT_FALSE(game.Object("Canvas/UI/TurnLightsButton").activeSelf());
}

}  // namespace
}  // namespace tw::test
