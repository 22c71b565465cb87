/*
 * Sends taps, drags and key presses through the app's input and checks which object hears of them.
 * Most tests put buttons or a DragProbe on a canvas, make a gesture at a screen point worked out
 * from the object, and compare click counts or the recorded event string. The last two poll the
 * Input state instead, where what matters is the frame in which a press or release is seen. Pushed
 * events take effect when the app steps, so a step has to come before the checks.
 */
#include <gtest/gtest.h>

#include "platform/input/event_system.h"
#include "platform/input/input.h"
#include "support/presentation_app.h"
#include "ui_builders.h"

namespace tw::testing {
namespace {

// Records what the pointer does to its object.
class DragProbe : public ComponentOf<DragProbe>,
                  public IPointerDownHandler,
                  public IPointerUpHandler,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler {
public:
    static constexpr const char* kTypeName = "DragProbe";
    void OnPointerDown(PointerEventData&) override { events += "down "; }
    void OnPointerUp(PointerEventData&) override { events += "up "; }
    void OnBeginDrag(PointerEventData&) override { events += "begin "; }
    void OnDrag(PointerEventData& e) override {
        // Moves are counted and summed rather than written to the string, so the expected text
        // does not depend on the number of steps.
        ++drags;
        total = total + e.delta;
    }
    // No space after this one: an expected string with a finished drag ends in "end", one without
    // a drag in "up ".
    void OnEndDrag(PointerEventData&) override { events += "end"; }
    std::string events;
    int drags = 0;
    Vec2 total;
};

// Polls the back key each frame, as the game's screens do.
class BackProbe : public ComponentOf<BackProbe> {
public:
    static constexpr const char* kTypeName = "BackProbe";
    void Update() override {
        if (app().State<Input>().BackPressed()) ++presses;
    }
    int presses = 0;
};

class RoutingTest : public ::testing::Test {
protected:
    RoutingTest() : canvas(MakeCanvas(*app)) {}
    // Must stay declared before canvas: members are built in this order, and the canvas is made
    // inside the app.
    PresentationApp app;
    SceneObject& canvas;
};

TEST_F(RoutingTest, AClickReachesTheTopmostButtonOnly) {
    Button& below = MakeButton(canvas, "Below", {0, 0});
    // Made later under the same parent, so it lies over Below where the two overlap.
    Button& above = MakeButton(canvas, "Above", {60, 20});
    int belowClicks = 0, aboveClicks = 0;
    below.onClick.AddListener(below, [&] { ++belowClicks; });
    above.onClick.AddListener(above, [&] { ++aboveClicks; });
    app->Step();

    Tap(*app, ScreenPointOf(*app, below.object()) + Vec2{20, 0});  // inside both
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(belowClicks, 0);
    EXPECT_EQ(app->State<EventSystem>().currentSelectedGameObject(), &above.object());

    Tap(*app, ScreenPointOf(*app, below.object()) - Vec2{60, 0});  // only the lower one
    EXPECT_EQ(belowClicks, 1);
}

// The two buttons share one place. The upper one is switched off but still stops the tap, so the
// lower one must not get it either.
TEST_F(RoutingTest, ANonInteractableButtonTakesTheClickAndIgnoresIt) {
    Button& below = MakeButton(canvas, "Below", {0, 0});
    Button& above = MakeButton(canvas, "Above", {0, 0});
    int belowClicks = 0, aboveClicks = 0;
    below.onClick.AddListener(below, [&] { ++belowClicks; });
    above.onClick.AddListener(above, [&] { ++aboveClicks; });
    above.SetInteractable(false);
    Tap(*app, ScreenPointOf(*app, above.object()));
    EXPECT_EQ(aboveClicks, 0);
    EXPECT_EQ(belowClicks, 0);
    above.Press();  // from code: the same rule
    EXPECT_EQ(aboveClicks, 0);
}

TEST_F(RoutingTest, AReleaseAwayFromThePressIsNoClick) {
    Button& button = MakeButton(canvas, "Button", {0, 0});
    int clicks = 0;
    button.onClick.AddListener(button, [&] { ++clicks; });
    // The press starts on the button, but the pointer is let go 200 higher, outside it.
    DragGesture(*app, ScreenPointOf(*app, button.object()), {0, 200}, 4);
    EXPECT_EQ(clicks, 0);
}

TEST_F(RoutingTest, DragDeltasAddUpToTheGesture) {
    SceneObject& target = UiRect(canvas, "Target", {0, 0}, {300, 300});
    target.AddComponent<Image>();
    auto& probe = target.AddComponent<DragProbe>();
    // Each step moves past the drag threshold, so every move is a drag event.
    DragGesture(*app, ScreenPointOf(*app, target), {100, -40}, 5);
    EXPECT_EQ(probe.events, "down begin up end");
    // Five steps give five drags, so the move that begins the drag is also reported as a drag. Its
    // share of about (20, -8) must not be lost, or the total would fall short of (100, -40).
    EXPECT_EQ(probe.drags, 5);
    EXPECT_NEAR(probe.total.x, 100, 1e-3);
    EXPECT_NEAR(probe.total.y, -40, 1e-3);
}

TEST_F(RoutingTest, SmallMovesStayBelowTheDragThreshold) {
    SceneObject& target = UiRect(canvas, "Target", {0, 0}, {300, 300});
    target.AddComponent<Image>();
    auto& probe = target.AddComponent<DragProbe>();
    // The whole way is only 5 long (4 across, 3 up), so neither begin nor end may be recorded.
    DragGesture(*app, ScreenPointOf(*app, target), {4, 3}, 2);
    EXPECT_EQ(probe.events, "down up ");
    EXPECT_EQ(probe.drags, 0);
}

TEST_F(RoutingTest, EventsBubbleToTheHandlingParent) {
    Button& button = MakeButton(canvas, "Button", {0, 0});
    SceneObject& label = UiRect(button.object(), "Label", {0, 0}, {200, 80});
    label.AddComponent<Image>();  // a raycast target without handlers of its own
    int clicks = 0;
    button.onClick.AddListener(button, [&] { ++clicks; });
    // The label lies over its button and is what the pointer hits; having no handler, it passes
    // the click up to the button.
    Tap(*app, ScreenPointOf(*app, label));
    EXPECT_EQ(clicks, 1);
}

TEST_F(RoutingTest, TheBackKeyIsPressedForOneFrame) {
    auto& probe = canvas.AddComponent<BackProbe>();
    PressBack(*app);
    EXPECT_EQ(probe.presses, 1);
    // Three more frames without a new press must leave the count at 1.
    app->StepFrames(3);
    EXPECT_EQ(probe.presses, 1);
}

TEST_F(RoutingTest, PollingSeesPressAndReleaseInTheirFrames) {
    Input& input = app->State<Input>();
    InputEvent down;
    down.type = InputEvent::Type::PointerDown;
    down.position = {100, 200};
    input.Push(down);
    app->Step();
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButton(0));
    EXPECT_FALSE(input.GetMouseButtonUp(0));
    EXPECT_EQ(input.mousePosition(), (Vec2{100, 200}));
    // A step without new events ends the "down" state, which lasts for the frame of the press
    // only.
    app->Step();
    EXPECT_FALSE(input.GetMouseButtonDown(0));
    // Copied from the press, so the release happens at the same position.
    InputEvent up = down;
    up.type = InputEvent::Type::PointerUp;
    input.Push(up);
    app->Step();
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_FALSE(input.GetMouseButton(0));
}

}  // namespace
}  // namespace tw::testing
