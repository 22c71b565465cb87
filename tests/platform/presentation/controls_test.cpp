/*
 * Drives the controls of one scene through made-up taps, drags, wheel turns and typing, and checks
 * both the state each control ends in and what its listeners were told. The fixture loads the
 * scene and runs a frame before every test; a test then finds its control by path, aims at a
 * screen point worked out from the object, and reads the result after the gesture. Each test has
 * its own app, so changes to a control do not reach the next test. The safe area test at the end
 * needs no app and checks plain anchor arithmetic.
 */
#include <gtest/gtest.h>

#include "platform/input/event_system.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/safe_area.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "support/showcase_app.h"
#include "ui_builders.h"

namespace tw::testing {
namespace {

// The showcase's controls, driven through taps, drags and typing.
class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes gtest skip the test body, so no test runs against a scene
        // that did not load.
        ASSERT_TRUE(app->LoadScene("Showcase"));
        app->Step();
    }
    // ASSERT_NE cannot be used in a function that returns a value, so a missing object is only
    // recorded, with its path, before it is dereferenced. Pass only paths of objects that exist
    // and carry a T.
    template <class T>
    T& Get(const std::string& path) {
        SceneObject* o = app->Find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o->GetComponent<T>();
    }
    Vec2 Centre(const std::string& path) { return ScreenPointOf(*app, *app->Find(path)); }
    ShowcaseApp app;
};

TEST_F(ControlsTest, AToggleFlipsOnEachTapAndReports) {
    auto& toggle = Get<Toggle>("Canvas/Toggle");
    std::vector<bool> heard;
    toggle.onValueChanged.AddListener(toggle, [&](bool on) { heard.push_back(on); });
    Tap(*app, Centre("Canvas/Toggle/Background"));
    Tap(*app, Centre("Canvas/Toggle/Background"));
    // The first report is false, so the toggle starts switched on in the scene, and the second tap
    // brings it back.
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_TRUE(toggle.isOn);
}

TEST_F(ControlsTest, ASliderFollowsThePointer) {
    auto& slider = Get<Slider>("Canvas/Slider");
    std::vector<float> heard;
    slider.onValueChanged.AddListener(slider, [&](float v) { heard.push_back(v); });
    SceneObject& track = *app->Find("Canvas/Slider");
    const Rect r = track.LocalRect();
    // A quarter of the track left of its centre is the 0.25 mark. Lengths in reference units are
    // halved to get pixels: a track 400 units wide would be tapped 400 / 4 * 0.5 = 50 pixels left
    // of the centre.
    const Vec2 quarter = ScreenPointOf(*app, track) - Vec2{r.width / 4 * 0.5f, 0};  // 0.5 px per reference unit
    Tap(*app, quarter);
    EXPECT_NEAR(slider.value(), 0.25f, 0.01f);
    // Half the track's width to the right of the 0.25 mark ends at 0.75.
    DragGesture(*app, quarter, {r.width / 2 * 0.5f, 0}, 6);
    EXPECT_NEAR(slider.value(), 0.75f, 0.01f);
    EXPECT_FALSE(heard.empty());
    // The last report must carry the final value; reports from the middle of the drag alone would
    // not do.
    EXPECT_FLOAT_EQ(heard.back(), slider.value());
    // The handle moved with the value.
    EXPECT_NEAR(app->Find("Canvas/Slider/Handle Slide Area/Handle")->rect()->anchorMin.x, slider.value(), 1e-4);
}

TEST_F(ControlsTest, AnInputFieldTakesTypedUtf8) {
    auto& field = Get<InputField>("Canvas/InputField");
    std::string ended;
    field.onEndEdit.AddListener(field, [&](const std::string& t) { ended = t; });
    Tap(*app, Centre("Canvas/InputField"));
    EXPECT_TRUE(field.isFocused());
    TypeText(*app, "Mimi ");
    // Three-byte letters and a four-byte emoji, so a mix-up of bytes and characters would show.
    TypeText(*app, "こんにちは🌟");
    EXPECT_EQ(field.text(), "Mimi こんにちは🌟");
    EXPECT_EQ(Get<Text>("Canvas/InputField/Text Area/Text").text, "Mimi こんにちは🌟");
    EXPECT_FALSE(Get<Text>("Canvas/InputField/Text Area/Placeholder").enabled());

    // Backspace takes one whole character, never half of one.
    InputEvent back;
    // The star at the end is four bytes in UTF-8; taking off a single byte would leave broken text
    // behind.
    back.type = InputEvent::Type::KeyDown;
    back.key = Key::Backspace;
    app->State<Input>().Push(back);
    app->Step();
    EXPECT_EQ(field.text(), "Mimi こんにちは");

    // Pressing elsewhere ends the edit; typing then goes nowhere.
    Tap(*app, Centre("Canvas/Title"));
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ended, "Mimi こんにちは");
    TypeText(*app, "x");
    EXPECT_EQ(field.text(), "Mimi こんにちは");
}

TEST_F(ControlsTest, InputFieldLimitAndBrokenBytes) {
    auto& field = Get<InputField>("Canvas/InputField");
    field.characterLimit = 4;
    field.ActivateInputField();
    TypeText(*app, "ab\xff");
    TypeText(*app, "cdef");
    // The broken byte becomes U+FFFD, three bytes but one character. So a, b, U+FFFD and c fill
    // the limit of 4, and "def" is dropped. The literal is split because a hex escape runs on over
    // hex digits and would swallow the c.
    EXPECT_EQ(field.text(), "ab\xEF\xBF\xBD" "c");
}

TEST_F(ControlsTest, AScrollViewMovesWithDragAndWheelWithinItsContent) {
    auto& scroll = Get<ScrollRect>("Canvas/ScrollView");
    // The normalized position is 1 at the top and 0 at the bottom, so moving down the list lowers
    // it.
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1.0f, 1e-3);  // starts at the top
    int changes = 0;
    scroll.onValueChanged.AddListener(scroll, [&](float, float) { ++changes; });
    DragGesture(*app, Centre("Canvas/ScrollView"), {0, 60}, 3);
    const float afterDrag = scroll.verticalNormalizedPosition();
    EXPECT_LT(afterDrag, 1.0f);
    EXPECT_GT(changes, 0);
    DragGesture(*app, Centre("Canvas/ScrollView"), {0, 4000}, 4);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.0f, 1e-3);  // clamped at the bottom
    InputEvent wheel;
    wheel.type = InputEvent::Type::Scroll;
    wheel.position = Centre("Canvas/ScrollView");
    // A positive wheel step moves back towards the top, which is why it is tried from the bottom,
    // where there is room to move.
    wheel.scroll = 2;
    app->State<Input>().Push(wheel);
    app->Step();
    EXPECT_GT(scroll.verticalNormalizedPosition(), 0.0f);
    scroll.SetVerticalNormalizedPosition(1);
    Json state;
    scroll.Inspect(state);
    EXPECT_NEAR(state["verticalNormalizedPosition"].get<float>(), 1.0f, 1e-3);
}

// A list in a window that grows open: windows scale their depth to 0, which must not throw
// the list off its place.
TEST_F(ControlsTest, AScrollViewInAGrowingWindowKeepsItsPlace) {
    auto& scroll = Get<ScrollRect>("Canvas/ScrollView");
    SceneObject& view = scroll.object();
    const Vec2 start = scroll.content->rect()->anchoredPosition;
    for (const float scale : {0.0f, 0.4f, 1.0f}) {
        // A depth of 0 makes the view's matrix impossible to invert at every step, even at full
        // width and height; at scale 0 the whole view is a single point.
        view.transform.localScale = {scale, scale, 0};
        app->Step();
        EXPECT_NEAR(scroll.content->rect()->anchoredPosition.y, start.y, 1e-3) << scale;
    }
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1.0f, 1e-3);
    // Once the window is full size the list must still answer to a drag, not just have kept its
    // place.
    DragGesture(*app, Centre("Canvas/ScrollView"), {0, 60}, 3);
    EXPECT_LT(scroll.verticalNormalizedPosition(), 1.0f);
}

TEST_F(ControlsTest, AFlickGoesOnAfterTheReleaseSlowsDownAndStops) {
    auto& scroll = Get<ScrollRect>("Canvas/ScrollView");
    const Vec2 centre = Centre("Canvas/ScrollView");
    // Each flick starts from the top, so there is room to glide, and gives back the position right
    // after the gesture, before any further frame.
    auto flick = [&] {
        scroll.SetVerticalNormalizedPosition(1);
        FlickGesture(*app, centre, {0, 40}, 4);
        return scroll.verticalNormalizedPosition();
    };

    const float released = flick();
    app->StepFrames(3);
    const float gliding = scroll.verticalNormalizedPosition();
    EXPECT_LT(gliding, released) << "goes on in the flick's direction";
    const float speed = scroll.velocity().y;
    app->StepFrames(3);
    // The upward flick gives a positive y velocity, so a smaller value means slower.
    EXPECT_LT(scroll.velocity().y, speed) << "slows down";
    app->StepFrames(300);
    // An exact zero, since a tiny leftover speed would keep the list creeping.
    EXPECT_EQ(scroll.velocity().y, 0.0f) << "comes to rest";
    const float rest = scroll.verticalNormalizedPosition();
    app->Step();
    EXPECT_EQ(scroll.verticalNormalizedPosition(), rest);

    auto press = [&](InputEvent::Type type) {
        InputEvent event;
        event.type = type;
        event.position = centre;
        app->State<Input>().Push(event);
        app->Step();
    };
    flick();
    press(InputEvent::Type::PointerDown);
    EXPECT_EQ(scroll.velocity().y, 0.0f) << "a press catches it";
    // Lifts the pointer again, so that the next flick does not begin with one still down.
    press(InputEvent::Type::PointerUp);

    flick();
    // Called while the flick's speed is still there; if that speed were kept, the list would glide
    // away from the top in the next frames.
    scroll.SetVerticalNormalizedPosition(1);
    app->StepFrames(3);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1.0f, 1e-3) << "code that places the list stops it";

    scroll.SetVerticalNormalizedPosition(1);
    // The same distance and step count as the flick, so only the way the gesture ends can make the
    // difference.
    DragGesture(*app, centre, {0, 40}, 4);
    const float placed = scroll.verticalNormalizedPosition();
    app->StepFrames(3);
    EXPECT_EQ(scroll.verticalNormalizedPosition(), placed) << "a finger that rests before lifting places the list";

    // Stays off from here on, so this case has to come last.
    scroll.inertia = false;
    const float stopped = flick();
    app->StepFrames(3);
    EXPECT_EQ(scroll.verticalNormalizedPosition(), stopped) << "without inertia it stops at the release";
}

TEST_F(ControlsTest, AFlickStopsAtTheEnd) {
    auto& scroll = Get<ScrollRect>("Canvas/ScrollView");
    FlickGesture(*app, Centre("Canvas/ScrollView"), {0, 300}, 3);
    app->StepFrames(5);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.0f, 1e-3);
    // Reaching the end must clear the speed as well as clamp the position.
    EXPECT_EQ(scroll.velocity().y, 0.0f);
}

TEST_F(ControlsTest, ADropdownOpensAndPicks) {
    auto& dropdown = Get<Dropdown>("Canvas/Dropdown");
    // -1 is no option's index, so a listener that never ran cannot look like a pick.
    int heard = -1;
    dropdown.onValueChanged.AddListener(dropdown, [&](int v) { heard = v; });
    Tap(*app, Centre("Canvas/Dropdown"));
    // The item tapped next is found under the open list, so going on with a closed one would be
    // pointless.
    ASSERT_TRUE(dropdown.IsExpanded());
    Tap(*app, Centre("Canvas/Dropdown/Dropdown List/Item 2: Sky"));
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.value(), 2);
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(Get<Text>("Canvas/Dropdown/Label").text, "Sky");
    // The dropdown counts as closed right after the tap, but its list object is looked for only
    // after one more frame.
    app->Step();
    EXPECT_EQ(app->Find("Canvas/Dropdown/Dropdown List"), nullptr);
}

TEST(SafeArea, AFittedPanelIsAnchoredClearOfTheUnsafeEdges) {
    Screen screen;
    screen.SetSize(540, 960);
    screen.safeArea = {0, 40, 540, 880};  // a notch above, a bar below
    RectTransform menu;
    FitToSafeArea(menu, screen);
    // The bottom edge is 40 of 960 and the top edge 40 + 880 = 920 of 960. The area spans the full
    // width, so x runs from 0 to 1.
    EXPECT_EQ(menu.anchorMin, (Vec2{0, 40.0f / 960}));
    EXPECT_EQ(menu.anchorMax, (Vec2{1, 920.0f / 960}));
}

}  // namespace
}  // namespace tw::testing
