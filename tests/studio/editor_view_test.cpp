// What the scene editor shows around the picture: only controls that act there, an outline
// round the selected object, a size slider that starts at the object's size, and a mirror
// that turns props as well as characters.
#include "platform/ui/pointer_gestures.h"
#include "platform/ui/slider.h"
#include "studio/studio_objects.h"
#include "support/saved_studio.h"
#include "support/screen_box.h"

namespace tw::test {
namespace {

class EditorView : public ::testing::Test {
protected:
    void SetUp() override {
        studio.OpenPresetList();
        studio.SaveCharacter();
        studio.ClosePresetList();
        studio.OpenEditor();
    }
    Slider& SizeSlider() { return *studio.Object(std::string(kTools) + "/Size").GetComponent<Slider>(); }
    SceneObject& PlaceProp(Vec3 where) {
        studio.TapEditorIcon("Food");
        SceneObject& prop = *studio.Placed().back();
        SetLocalPosition(prop, where);
        studio.Frames(1);
        return prop;
    }

    SavedStudio studio;
};

TEST_F(EditorView, TheCharactersOwnControlsStepAsideWhileTheEditorIsOpen) {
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

TEST_F(EditorView, TheSelectedObjectIsOutlined) {
    SceneObject& frame = studio.Object("Canvas/UI/SelectionOutline/Frame");
    SceneObject& prop = PlaceProp({-200, 100, 0});
    studio.PlaceCharacter();
    SceneObject& character = *studio.Placed().back();
    SetLocalPosition(character, {250, -100, 0});
    studio.Frames(1);
    EXPECT_FALSE(frame.activeInHierarchy());
    for (SceneObject* object : {&prop, &character}) {
        studio.TapOn(*object);
        studio.Frames(2);
        ASSERT_TRUE(frame.activeInHierarchy()) << object->name();
        const ScreenBox line = ScreenBoxOf(studio.app(), frame), shown = ScreenBoxOf(studio.app(), *object);
        // Round the object, a little outside it: it does not cover what it marks.
        EXPECT_LT(line.left, shown.left + 1) << object->name();
        EXPECT_GT(line.right, shown.right - 1) << object->name();
        EXPECT_LT(line.bottom, shown.bottom + 1) << object->name();
        EXPECT_GT(line.top, shown.top - 1) << object->name();
        EXPECT_LT(line.Area(), shown.Area() * 1.3f) << object->name();
    }
    // It follows the object as it moves, and goes with it.
    const ScreenBox before = ScreenBoxOf(studio.app(), frame), wasAt = ScreenBoxOf(studio.app(), character);
    DragGesture(studio.app(), ScreenPointOf(studio.app(), character), {-40, 30}, 6);
    studio.Frames(2);
    const float moved = ScreenBoxOf(studio.app(), character).left - wasAt.left;
    EXPECT_LT(moved, -20);
    EXPECT_NEAR(ScreenBoxOf(studio.app(), frame).left - before.left, moved, 1);
    studio.TapTool("Delete");
    EXPECT_FALSE(frame.activeInHierarchy());
}

TEST_F(EditorView, TheSizeSliderStartsAtTheObjectsSizeWithRoomToShrink) {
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
    for (const Case c : {Case{&character, placed}, Case{&character, placed * 1.5f}, Case{&prop, 1}, Case{&prop, 3.2f}}) {
        c.object->transform.localScale = {c.scale, c.scale, c.scale};
        studio.TapOn(*c.object);
        studio.Frames(2);
        EXPECT_NEAR(SizeSlider().value(), c.scale, 1e-3);
        EXPECT_NEAR(c.object->transform.localScale.x, c.scale, 1e-3) << "pressing keeps the size";
        if (c.scale < 2) EXPECT_GT(SizeSlider().normalizedValue(), 0.2f) << c.scale;
    }
    // Dragging the handle to the slider's left end shrinks the character to a quarter.
    prop.transform.localScale = {1, 1, 1};
    studio.TapOn(character);
    studio.Frames(2);
    SceneObject& handle = studio.Object(std::string(kTools) + "/Size/Handle Slide Area/Handle");
    const Vec2 from = ScreenPointOf(studio.app(), handle);
    DragGesture(studio.app(), from, {-300, 0}, 8);
    studio.Frames(2);
    EXPECT_NEAR(character.transform.localScale.x, placed / 4, 1e-3);
}

TEST_F(EditorView, MirrorTurnsAPropOverAndTheSceneKeepsIt) {
    SceneObject& prop = PlaceProp({-200, 100, 0});
    studio.TapOn(prop);
    studio.Frames(2);
    studio.TapTool("Mirror");
    EXPECT_NEAR(prop.transform.localEulerAngles.y, 180, 1e-3);
    // Turning it keeps it mirrored.
    studio.Object(std::string(kTools) + "/Rotate").GetComponent<Slider>()->SetValue(30);
    studio.Frames(1);
    EXPECT_NEAR(WorldEulerAngles(prop).y, 180, 1e-3);
    EXPECT_NEAR(WorldEulerAngles(prop).z, 30, 1e-3);
    studio.SaveTheScene();
    EXPECT_NE(studio.Scenes()[0]["sceneObjects"].get<std::string>().find("(0.00, 180.00, 30.00)"), std::string::npos)
        << studio.Scenes()[0]["sceneObjects"].get<std::string>();
    studio.TapOn(prop);
    studio.Frames(2);
    studio.TapTool("Mirror");
    EXPECT_NEAR(prop.transform.localEulerAngles.y, 0, 1e-3);
}

}  // namespace
}  // namespace tw::test
