// The scene editor's tools on placed objects: selection, its outline and the sliders, the
// balloon's own buttons, layers, mirroring, the delete area, the text input and clearing the
// picture; and the dressing controls that step aside while the editor is open.
#include "platform/ads_sdk/simulated_ad_network.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/pointer_gestures.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "studio/drag.h"
#include "studio/studio_objects.h"
#include "support/saved_studio.h"
#include "support/screen_box.h"

namespace tw::test {
namespace {

// Works the scene editor through taps, drags and slider changes, then reads back transforms,
// screen boxes and the list of placed objects. The fixture saves a character and opens the editor,
// and its helpers place props and look up sliders and the selection. A tool acts on the selected
// object, so tests tap an object first and usually let a couple of frames pass before reading
// sliders or using a tool. Clearing the picture is tested outside the fixture, because it needs a
// studio constructed with another argument.
class EditorTools : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for every test, so each one starts from its own studio. The
    // preset list is closed again before the editor opens.
    void SetUp() override {
        studio.OpenPresetList();
        studio.SaveCharacter();
        studio.ClosePresetList();
        studio.OpenEditor();
    }
    // The name must be a direct child of the tools that carries a Slider, since the component is
    // dereferenced without a check.
    Slider& SliderAt(const char* name) {
        return *studio.Object(std::string(kTools) + "/" + name).GetComponent<Slider>();
    }
    // Null when nothing is selected, for example after the selected object was deleted.
    SceneObject* Selected() { return studio.presets().currentClickedObject.get(); }
    // A prop moved to its own place, so that taps on it reach it.
    SceneObject& PlaceProp(Vec3 where, int k = 0) {
        // k chooses among the icons of the category, which lets a test place different props. The
        // new object is read from the end of the placed list, so this must directly follow the
        // tap.
        studio.TapEditorIcon("Food", k);
        SceneObject& prop = *studio.Placed().back();
        SetLocalPosition(prop, where);
        studio.Frames(1);
        return prop;
    }

    SavedStudio studio;
};

// The slider works with signed angles: an object at 270 degrees must show 270 - 360 = -90, while
// 180 stays 180.
TEST_F(EditorTools, SelectingSetsTheSlidersFromTheObject) {
    SceneObject& prop = PlaceProp({-200, 0, 0});
    struct Case {
        float angle, slider;
    };
    for (const Case c : {Case{270, -90}, Case{90, 90}, Case{180, 180}, Case{0, 0}}) {
        // Angle and scale are written to the object before the tap, because selecting is what
        // copies them to the sliders.
        prop.transform.localEulerAngles = {0, 0, c.angle};
        prop.transform.localScale = {0.6f, 0.6f, 0.6f};
        studio.TapOn(prop);
        studio.Frames(2);
        EXPECT_EQ(Selected(), &prop);
        EXPECT_NEAR(SliderAt("Rotate").value(), c.slider, 1e-3) << c.angle;
        EXPECT_NEAR(SliderAt("Size").value(), 0.6f, 1e-3);
        // The object keeps its look until a slider moves.
        EXPECT_NEAR(prop.transform.localScale.x, 0.6f, 1e-3);
        // Both angles are normalised, so the check compares directions and not the way an angle
        // happens to be written.
        EXPECT_NEAR(NormalisedDegrees(prop.transform.localEulerAngles.z), NormalisedDegrees(c.angle), 1e-3);
    }
    // Now the other direction: slider values drive the object. The rotation of -30 is read back as
    // 330, the same turn counted from 0 to 360.
    SliderAt("Size").SetValue(1.5f);
    SliderAt("Rotate").SetValue(-30);
    studio.Frames(2);
    EXPECT_NEAR(prop.transform.localScale.y, 1.5f, 1e-3);
    EXPECT_NEAR(WorldEulerAngles(prop).z, 330, 1e-3);
}

TEST_F(EditorTools, ABalloonShowsItsButtonsOnlyWhileSelected) {
    studio.TapEditorIcon("SpeechBalloon");
    SceneObject& balloon = *studio.Placed().back();
    // Balloon and prop are kept well apart so that each tap reaches the intended one.
    SetLocalPosition(balloon, {200, 300, 0});
    SceneObject& prop = PlaceProp({-250, -200, 0});
    EXPECT_FALSE(balloon.Find("ChangeText")->activeSelf());
    studio.TapOn(balloon);
    studio.Frames(2);
    EXPECT_TRUE(balloon.Find("ChangeText")->activeInHierarchy());
    EXPECT_TRUE(balloon.Find("Flip")->activeInHierarchy());
    EXPECT_EQ(balloon.Find("Flip/Text")->GetComponent<Text>()->text, "Flip");
    // Selecting another object is what takes the selection from the balloon and must hide its
    // buttons.
    studio.TapOn(prop);
    studio.Frames(2);
    EXPECT_FALSE(balloon.Find("ChangeText")->activeSelf());
    EXPECT_FALSE(balloon.Find("Flip")->activeSelf());
}

// LayerUp moves the selected object one place towards the end of the placed list, LayerDown one
// place towards its start. The props stand side by side so that changing the order does not affect
// which one a tap hits.
TEST_F(EditorTools, LayersMoveOnePlaceAndStopAtTheEnds) {
    SceneObject& a = PlaceProp({-300, 0, 0});
    SceneObject& b = PlaceProp({0, 0, 0}, 1);
    SceneObject& c = PlaceProp({300, 0, 0}, 2);
    auto order = [&] { return studio.Placed(); };
    studio.TapOn(a);
    // a is already first, so the order must stay a, b, c; the LayerUp that follows swaps it with b
    // and gives b, a, c.
    studio.TapTool("LayerDown");
    EXPECT_EQ(order(), (std::vector<SceneObject*>{&a, &b, &c}));
    studio.TapTool("LayerUp");
    EXPECT_EQ(order(), (std::vector<SceneObject*>{&b, &a, &c}));
    studio.TapOn(c);
    // c is already last, so nothing changes; LayerDown then swaps it with a and gives b, c, a.
    studio.TapTool("LayerUp");
    EXPECT_EQ(order(), (std::vector<SceneObject*>{&b, &a, &c}));
    studio.TapTool("LayerDown");
    EXPECT_EQ(order(), (std::vector<SceneObject*>{&b, &c, &a}));
    studio.TapTool("Delete");
    EXPECT_EQ(order(), (std::vector<SceneObject*>{&b, &a}));
    EXPECT_EQ(Selected(), nullptr);
    // The deletion above cleared the selection, so these two taps have no target and are expected
    // to leave messages in the log.
    studio.TapTool("Delete");
    studio.TapTool("LayerUp");
    EXPECT_TRUE(studio.log().Contains("Nothing clicked!"));
    EXPECT_TRUE(studio.log().Contains("Loooog"));
}

TEST_F(EditorTools, MirroringTwiceRestoresACharacterAndLeavesBalloonsAlone) {
    studio.PlaceCharacter();
    SceneObject& character = *studio.Placed().back();
    studio.TapOn(character);
    studio.Frames(2);
    // For a character the turn is applied to the first child, not to the placed object itself, so
    // that child is the one to read.
    SceneObject& body = *character.child(0);
    studio.TapTool("Mirror");
    EXPECT_NEAR(body.transform.localEulerAngles.y, 180, 1e-3);
    studio.TapTool("Mirror");
    EXPECT_NEAR(body.transform.localEulerAngles.y, 0, 1e-3);

    studio.TapEditorIcon("SpeechBalloon");
    SceneObject& balloon = *studio.Placed().back();
    SetLocalPosition(balloon, {250, 350, 0});
    studio.Frames(1);
    studio.TapOn(balloon);
    studio.Frames(2);
    // The balloon is selected here, yet the tool must leave all its children unturned; otherwise
    // its text would read backwards.
    studio.TapTool("Mirror");
    for (SceneObject* part : balloon.children())
        EXPECT_NEAR(part->transform.localEulerAngles.y, 0, 1e-3) << part->name();
    // Its own flip turns the picture about its upright axis, and back.
    studio.TapOn(*balloon.Find("Flip"));
    studio.Frames(1);
    EXPECT_NEAR(balloon.Find("SpeechBalloonImage")->transform.localEulerAngles.y, 180, 1e-3);
    studio.TapOn(*balloon.Find("Flip"));
    studio.Frames(1);
    EXPECT_NEAR(balloon.Find("SpeechBalloonImage")->transform.localEulerAngles.y, 0, 1e-3);
}

// What the editor shows round the picture: only controls that act there, an outline round the
// selection, a size slider that starts at the object's size.
TEST_F(EditorTools, TheCharactersOwnControlsStepAsideWhileTheEditorIsOpen) {
    // The same list is checked in three states: editor open, editor closed, and preset list open.
    const std::vector<std::string> controls = {"Canvas/UI/SkinPalette", "Canvas/UI/ViewButtons/ZoomButton",
                                               "Canvas/UI/ViewButtons/CoatFrontButton",
                                               "Canvas/UI/ViewButtons/OutfitFrontButton"};
    for (const std::string& path : controls) EXPECT_FALSE(studio.Object(path).activeInHierarchy()) << path;
    studio.TapOn("Canvas/UI/EditScene/Close");
    studio.Frames(2);
    for (const std::string& path : controls) EXPECT_TRUE(studio.Object(path).activeInHierarchy()) << path;
    // The save-character mode still shows the character, and its controls with it.
    studio.OpenPresetList();
    for (const std::string& path : controls) EXPECT_TRUE(studio.Object(path).activeInHierarchy()) << path;
}

TEST_F(EditorTools, TheSelectedObjectIsOutlined) {
    SceneObject& frame = studio.Object("Canvas/UI/SelectionOutline/Frame");
    SceneObject& prop = PlaceProp({-200, 100, 0});
    studio.PlaceCharacter();
    SceneObject& character = *studio.Placed().back();
    SetLocalPosition(character, {250, -100, 0});
    studio.Frames(1);
    // Placing objects is not enough to show the outline; it appears after a tap selects one.
    EXPECT_FALSE(frame.activeInHierarchy());
    for (SceneObject* object : {&prop, &character}) {
        studio.TapOn(*object);
        studio.Frames(2);
        ASSERT_TRUE(frame.activeInHierarchy()) << object->name();
        // Both boxes are in screen coordinates, so the object and the frame can be compared
        // although they sit in different parts of the interface.
        const ScreenBox line = ScreenBoxOf(studio.app(), frame), shown = ScreenBoxOf(studio.app(), *object);
        // Round the object, a little outside it: it does not cover what it marks.
        EXPECT_LT(line.left, shown.left + 1) << object->name();
        // The edges may fall short by less than one unit, which absorbs rounding.
        EXPECT_GT(line.right, shown.right - 1) << object->name();
        EXPECT_LT(line.bottom, shown.bottom + 1) << object->name();
        EXPECT_GT(line.top, shown.top - 1) << object->name();
        // Limits how loose the outline may be: round a 100 by 100 object it may cover less than
        // 13000, so about 114 by 114 at most.
        EXPECT_LT(line.Area(), shown.Area() * 1.3f) << object->name();
    }
    // It follows the object as it moves, and goes with it.
    const ScreenBox before = ScreenBoxOf(studio.app(), frame), wasAt = ScreenBoxOf(studio.app(), character);
    // The character was the last object tapped in the loop, so it is the one the outline must
    // follow.
    DragGesture(studio.app(), ScreenPointOf(studio.app(), character), {-40, 30}, 6);
    studio.Frames(2);
    const float moved = ScreenBoxOf(studio.app(), character).left - wasAt.left;
    EXPECT_LT(moved, -20);
    // The frame is compared with the distance the object really moved, which need not equal the 40
    // the finger travelled.
    EXPECT_NEAR(ScreenBoxOf(studio.app(), frame).left - before.left, moved, 1);
    studio.TapTool("Delete");
    EXPECT_FALSE(frame.activeInHierarchy());
}

TEST_F(EditorTools, TheSizeSliderStartsAtTheObjectsSizeWithRoomToShrink) {
    studio.PlaceCharacter();
    SceneObject& character = *studio.Placed().back();
    SetLocalPosition(character, {150, -250, 0});
    SceneObject& prop = PlaceProp({-250, -100, 0});
    struct Case {
        SceneObject* object;
        float scale;
    };
    // As placed, grown, and grown far past what the slider offers (an older scene).
    const float placed = character.transform.localScale.x;
    // The first two cases share the character, which is therefore left at 1.5 times its placed
    // size when the loop ends.
    for (const Case c : {Case{&character, placed}, Case{&character, placed * 1.5f}, Case{&prop, 1}, Case{&prop, 3.2f}}) {
        c.object->transform.localScale = {c.scale, c.scale, c.scale};
        studio.TapOn(*c.object);
        studio.Frames(2);
        EXPECT_NEAR(SliderAt("Size").value(), c.scale, 1e-3);
        EXPECT_NEAR(c.object->transform.localScale.x, c.scale, 1e-3) << "pressing keeps the size";
        // At ordinary sizes the handle must stand more than a fifth of the way along, which leaves
        // room to shrink. The 3.2 case is left out, as it only has to keep its size.
        if (c.scale < 2) {
            EXPECT_GT(SliderAt("Size").normalizedValue(), 0.2f) << c.scale;
        }
    }
    // Dragging the handle to the slider's left end shrinks the character to a quarter.
    prop.transform.localScale = {1, 1, 1};
    studio.TapOn(character);
    studio.Frames(2);
    SceneObject& handle = studio.Object(std::string(kTools) + "/Size/Handle Slide Area/Handle");
    const Vec2 from = ScreenPointOf(studio.app(), handle);
    // The drag is meant to overshoot the left end, so the value stops at the slider's minimum.
    DragGesture(studio.app(), from, {-300, 0}, 8);
    studio.Frames(2);
    // The minimum follows the placed size, not the current one: a character placed at 0.8 and
    // grown to 1.2 must end at 0.2, not at 0.3.
    EXPECT_NEAR(character.transform.localScale.x, placed / 4, 1e-3);
}

TEST_F(EditorTools, MirrorTurnsAPropOverAndTheSceneKeepsIt) {
    // Unlike a character, a prop is turned itself, so the angle is read from the placed object.
    SceneObject& prop = PlaceProp({-200, 100, 0});
    studio.TapOn(prop);
    studio.Frames(2);
    studio.TapTool("Mirror");
    EXPECT_NEAR(prop.transform.localEulerAngles.y, 180, 1e-3);
    // Turning it keeps it mirrored.
    SliderAt("Rotate").SetValue(30);
    studio.Frames(1);
    // The Rotate slider must change z alone; rebuilding the whole rotation from its value would
    // lose the 180 degrees about y.
    EXPECT_NEAR(WorldEulerAngles(prop).y, 180, 1e-3);
    EXPECT_NEAR(WorldEulerAngles(prop).z, 30, 1e-3);
    studio.SaveTheScene();
    // The saved scene holds the rotation as text with two decimals, so finding this triple shows
    // that the mirroring and the turn were both stored.
    EXPECT_NE(studio.Scenes()[0]["sceneObjects"].get<std::string>().find("(0.00, 180.00, 30.00)"), std::string::npos)
        << studio.Scenes()[0]["sceneObjects"].get<std::string>();
    // Tapped again so that the tool has a selected object after the save.
    studio.TapOn(prop);
    studio.Frames(2);
    studio.TapTool("Mirror");
    EXPECT_NEAR(prop.transform.localEulerAngles.y, 0, 1e-3);
}

TEST_F(EditorTools, AnObjectLetGoOverTheDeleteAreaIsRemoved) {
    SceneObject& prop = PlaceProp({0, -200, 0});
    SceneObject& area = studio.Object("Canvas/UI/DeleteDraggable");
    SceneObject& icon = *area.Find("Icon");
    // Passing over the area only enlarges its icon.
    Drag& drag = *prop.GetComponent<Drag>();
    // Clearing the flag by hand makes the prop count as being dragged without any pointer events,
    // so it can be moved over the area with no release.
    drag.notDraggingAnymore = false;
    prop.SetWorldPosition(area.WorldPosition());
    studio.Frames(2);
    EXPECT_FALSE(prop.destroyRequested());
    EXPECT_NEAR(icon.transform.localScale.x, 1.2f, 1e-3);
    // Moving away again must bring the icon back from 1.2 to its normal size.
    SetLocalPosition(prop, {0, -200, 0});
    studio.Frames(2);
    EXPECT_NEAR(icon.transform.localScale.x, 1.0f, 1e-3);

    // Dragged onto it and let go: gone, and the editor's controls are back.
    const Vec2 from = ScreenPointOf(studio.app(), prop);
    const Vec2 to = ScreenPointOf(studio.app(), area);
    // The gesture takes a start point and an offset, hence the difference between the two screen
    // points.
    DragGesture(studio.app(), from, to - from, 12);
    studio.Frames(3);
    EXPECT_TRUE(studio.Placed().empty());
    EXPECT_TRUE(studio.Object("Canvas/UI/BottomPanel").activeSelf());
    EXPECT_TRUE(studio.Object(kTools).activeSelf());
    // The enlarged icon must not stay behind once the drag is over.
    EXPECT_FALSE(icon.activeSelf());

    // Flung onto it, the finger's last move and its lift in one frame: gone too.
    SceneObject& another = PlaceProp({0, -200, 0});
    const Vec2 start = ScreenPointOf(studio.app(), another);
    const Vec2 end = ScreenPointOf(studio.app(), area);
    // Events are pushed one at a time here, because the test depends on which of them share a
    // frame.
    Input& input = studio.app().State<Input>();
    const auto push = [&](InputEvent::Type type, Vec2 at) {
        InputEvent e;
        e.type = type;
        e.position = at;
        input.Push(e);
    };
    push(InputEvent::Type::PointerDown, start);
    studio.Frames(1);
    // A first move over a tenth of the way gets its own frame, so the drag is under way before the
    // jump.
    push(InputEvent::Type::PointerMove, start + (end - start) * 0.1f);
    studio.Frames(1);
    // No frame runs between these two events, so the release must be judged by the final position
    // and not by where the prop was a frame earlier.
    push(InputEvent::Type::PointerMove, end);
    push(InputEvent::Type::PointerUp, end);
    studio.Frames(3);
    EXPECT_TRUE(studio.Placed().empty());
}

// Lying on the delete area is not enough: only a drag let go over it deletes.
TEST_F(EditorTools, ACharacterGrownOverTheDeleteAreaStays) {
    for (const bool draggedFirst : {false, true}) {
        SCOPED_TRACE(draggedFirst ? "moved by a drag before" : "only tapped");
        studio.PlaceCharacter();
        // A Ref instead of a plain reference, so that the test can ask afterwards whether the
        // object still exists.
        const Ref<SceneObject> character = studio.Placed().back();
        // The second round starts with a finished drag, whose leftover state must not make the
        // later growth count as a release over the area.
        if (draggedFirst) DragGesture(studio.app(), ScreenPointOf(studio.app(), *character), {40, -60});
        studio.TapOn(*character);
        studio.Frames(2);
        // The Size slider pushed to its end by the finger: the character grows over the tools.
        const Vec2 slider = ScreenPointOf(studio.app(), studio.Object(std::string(kTools) + "/Size"));
        // Pushes far to the right so that the slider reaches its upper end; the frames that follow
        // give a wrong deletion time to happen.
        DragGesture(studio.app(), slider, {400, 0});
        studio.Frames(10);
        ASSERT_TRUE(character);
        EXPECT_GT(character->transform.localScale.x, 1.0f);
        EXPECT_EQ(studio.Placed().size(), 1u);
        // Both rounds share one studio, so the character is removed here; otherwise the next round
        // would count two placed objects.
        studio.TapTool("Delete");
    }
}

TEST_F(EditorTools, TheInputFieldIsEmptyEachTimeItOpens) {
    studio.TapEditorIcon("SpeechBalloon");
    SceneObject& balloon = *studio.Placed().back();
    studio.TapOn(balloon);
    studio.Frames(2);
    studio.TapOn(*balloon.Find("ChangeText"));
    // The text screen gets time to open before its field is tapped; that tap must come before
    // typing, which goes to the field in use.
    studio.Seconds(0.6);
    studio.TapOn("Canvas/UI/InputTextScreen/InputField");
    TypeText(studio.app(), "Hello there");
    studio.TapOn("Canvas/UI/InputTextScreen/OK");
    studio.Frames(2);
    EXPECT_EQ(balloon.Find("Text")->GetComponent<Text>()->text, "Hello there");
    EXPECT_FALSE(studio.Object("Canvas/UI/InputTextScreen").activeSelf());

    studio.TapOn(*balloon.Find("ChangeText"));
    studio.Seconds(0.6);
    auto& field = *studio.Object("Canvas/UI/InputTextScreen/InputField").GetComponent<InputField>();
    // The field's value and the text drawn for it are separate, so both are checked: old words
    // could stay visible although the value is empty.
    EXPECT_EQ(field.text(), "");
    EXPECT_EQ(studio.Object("Canvas/UI/InputTextScreen/InputField/Text Area/Text").GetComponent<Text>()->text, "");
}

// An advert that stays until closed, so that the test sees it.
TEST(EditorClear, ClearingShowsABreakAndLeavesAnEmptyPicture) {
    SavedStudio studio("always");
    studio.OpenPresetList();
    studio.SaveCharacter();
    studio.ClosePresetList();
    studio.OpenEditor();
    // The background and the frame go to places of their own, so they are checked separately from
    // the placed objects below.
    studio.TapEditorIcon("Background");
    studio.TapEditorIcon("Frames");
    studio.TapEditorIcon("Food");
    studio.PlaceCharacter();
    studio.Seconds(3);  // an interstitial loads 60 fixed steps after the start
    studio.TapTool("Clear");
    studio.Frames(2);
    // The network is looked up as a system of the app and may be null, so the test stops here
    // before using it.
    auto* network = studio.app().FindSystem<SimulatedAdNetwork>();
    ASSERT_NE(network, nullptr);
    EXPECT_EQ(network->showing(), SimulatedAdNetwork::Showing::Interstitial);
    EXPECT_TRUE(studio.Placed().empty());
    // Both places must return to the sprite named "0", and the frame's image must be switched off
    // as well.
    EXPECT_EQ(studio.setOutfit().backgroundPlace->GetComponent<Image>()->sprite->name, "0");
    EXPECT_EQ(studio.setOutfit().comicFramePlace->GetComponent<Image>()->sprite->name, "0");
    EXPECT_FALSE(studio.setOutfit().comicFramePlace->GetComponent<Image>()->enabled());
}

}  // namespace
}  // namespace tw::test
