/*
 * Runs small scenes to check 2D trigger contacts, rays and point queries. The trigger tests place
 * colliders, step the app and compare the callback lines that TriggerLog components have gathered,
 * so the expected lists depend on how many fixed steps ran in between. A collider is moved or
 * switched first and its effect is read after the next step. The ray and point tests query the
 * placed colliders straight away, without stepping.
 */
#include <gtest/gtest.h>

#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/physics2d.h"
#include "support/presentation_app.h"

namespace tw::testing {
namespace {

// Writes down its trigger callbacks, one letter each, with the other collider's name.
class TriggerLog : public ComponentOf<TriggerLog> {
public:
    static constexpr const char* kTypeName = "TriggerLog";
    void OnTriggerEnter2D(Collider2D& other) override { lines.push_back("enter " + other.object().name()); }
    void OnTriggerStay2D(Collider2D& other) override { lines.push_back("stay " + other.object().name()); }
    void OnTriggerExit2D(Collider2D& other) override { lines.push_back("exit " + other.object().name()); }
    std::vector<std::string> lines;
};

// Destroys its own object in its first update.
class Destroyer : public ComponentOf<Destroyer> {
public:
    static constexpr const char* kTypeName = "Destroyer";
    void Update() override { app().Destroy(&object()); }
};

class PhysicsTest : public ::testing::Test {
protected:
    SceneObject& Box(const std::string& name, Vec3 position, bool trigger) {
        SceneObject& o = app->CreateObject(name);
        o.transform.localPosition = position;
        auto& box = o.AddComponent<BoxCollider2D>();
        // A unit box reaches 0.5 to each side of its position; the overlaps and ray distances
        // below are worked from that.
        box.size = {1, 1};
        box.isTrigger = trigger;
        return o;
    }
    // One fixed step per call (frames of 0.02 s).
    void FixedStep() { app->Step(0.02); }
    PresentationApp app;
};

TEST_F(PhysicsTest, TriggerEnterStayExitFollowOverlapAcrossFixedSteps) {
    SceneObject& mouth = Box("Mouth", {0, 0, 0}, true);
    auto& mouthLog = mouth.AddComponent<TriggerLog>();
    SceneObject& dish = app->CreateObject("Dish");
    dish.transform.localPosition = {3, 0, 0};
    dish.AddComponent<CircleCollider2D>().radius = 0.5f;
    auto& dishLog = dish.AddComponent<TriggerLog>();

    FixedStep();
    EXPECT_TRUE(mouthLog.lines.empty());
    dish.transform.localPosition = {0.9f, 0, 0};  // circle reaches into the box
    FixedStep();
    FixedStep();
    dish.transform.localPosition = {2.1f, 0, 0};
    FixedStep();
    // A second step apart must add nothing: the exit is reported once.
    FixedStep();
    EXPECT_EQ(mouthLog.lines, (std::vector<std::string>{"enter Dish", "stay Dish", "exit Dish"}));
    EXPECT_EQ(dishLog.lines, (std::vector<std::string>{"enter Mouth", "stay Mouth", "exit Mouth"}));
}

TEST_F(PhysicsTest, SwitchingAColliderOffEndsItsContactsAndOnStartsThemAgain) {
    SceneObject& area = Box("Area", {0, 0, 0}, true);
    auto& log = area.AddComponent<TriggerLog>();
    SceneObject& prop = Box("Prop", {0.5f, 0.5f, 0}, false);
    FixedStep();
    // Two steps switched off give a single exit. Switched on again, the overlap counts as a fresh
    // enter, not a stay.
    prop.GetComponent<BoxCollider2D>()->SetEnabled(false);
    FixedStep();
    FixedStep();
    prop.GetComponent<BoxCollider2D>()->SetEnabled(true);
    FixedStep();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"enter Prop", "exit Prop", "enter Prop"}));
}

TEST_F(PhysicsTest, ADestroyedColliderEndsItsContactForTheOtherSide) {
    SceneObject& area = Box("Area", {0, 0, 0}, true);
    auto& log = area.AddComponent<TriggerLog>();
    SceneObject& prop = Box("Prop", {0.2f, 0, 0}, false);
    FixedStep();
    app->Step(0.0);  // a frame without a fixed step, to destroy in
    EXPECT_EQ(log.lines, std::vector<std::string>{"enter Prop"});
    prop.AddComponent<Destroyer>();
    // The Destroyer's update runs in this frame and the exit arrives with it, although no fixed
    // step does. The fixed step that follows must not report the exit again.
    app->Step(0.0);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"enter Prop", "exit Prop"}));
    FixedStep();
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(PhysicsTest, TwoSolidCollidersMakeNoTriggerContact) {
    auto& log = Box("A", {0, 0, 0}, false).AddComponent<TriggerLog>();
    // The boxes share 0.9 of their width, so the log stays empty because neither is a trigger, not
    // because they are apart.
    Box("B", {0.1f, 0, 0}, false);
    FixedStep();
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(PhysicsTest, ARayFindsTheNeighbourAndSkipsTheColliderItStartsIn) {
    // Centres lie 1.2 apart and a box reaches 0.5, which leaves 1.2 - 0.5 = 0.7 from a ray's start
    // to the next box.
    for (int x = 0; x < 3; ++x) Box("Tile" + std::to_string(x), {x * 1.2f, 0, 0}, false);
    SceneObject& above = Box("Above", {0, 1.2f, 0}, false);
    (void)above;
    struct Case {
        Vec2 origin, direction;
        const char* hit;  // null: nothing
    };
    const Case cases[] = {
        {{0, 0}, {1, 0}, "Tile1"},      // right, past its own tile
        {{1.2f, 0}, {-1, 0}, "Tile0"},  // left
        {{2.4f, 0}, {1, 0}, nullptr},   // the edge of the board
        {{0, 0}, {0, 1}, "Above"},      // up
        {{0, 0}, {0, -1}, nullptr},
    };
    for (const Case& c : cases) {
        const RaycastHit2D hit = Physics2D::Raycast(*app, c.origin, c.direction);
        if (!c.hit) {
            EXPECT_FALSE(hit) << c.origin.x << "," << c.origin.y;
            continue;
        }
        ASSERT_TRUE(hit) << c.hit;
        EXPECT_EQ(hit.collider->object().name(), c.hit);
        EXPECT_NEAR(hit.distance, 0.7f, 1e-4);  // from the centre to the neighbour's near edge
    }
}

TEST_F(PhysicsTest, CollidersFollowRotationScaleAndInterfaceRectangles) {
    SceneObject& box = Box("Turned", {0, 0, 0}, false);
    // At scale 2 the half side is 1, so the turned corner reaches 1.41 up, past 1.3. The point
    // (0.9, 0.9) lies 1.27 out along one of the box's own axes, beyond its side at 1.
    box.transform.localEulerAngles = {0, 0, 45};
    box.transform.localScale = {2, 2, 1};
    EXPECT_TRUE(box.GetComponent<BoxCollider2D>()->OverlapPoint({0, 1.3f}));      // a corner reaches up
    EXPECT_FALSE(box.GetComponent<BoxCollider2D>()->OverlapPoint({0.9f, 0.9f}));  // beyond the edge
    SceneObject& panel = app->CreateObject("Panel");
    panel.AddRect().sizeDelta = {4, 2};
    panel.rect()->anchoredPosition = {10, 0};
    // Centred on x 10, the rectangle covers x 8 to 12 and y -1 to 1.
    auto& fitted = panel.AddComponent<BoxCollider2D>();  // no size: the rectangle's
    EXPECT_TRUE(fitted.OverlapPoint({11.9f, 0.9f}));
    EXPECT_FALSE(fitted.OverlapPoint({12.1f, 0}));
}

}  // namespace
}  // namespace tw::testing
