// Saving scenes: the record and its objects text, reopening after a restart, updating,
// deleting, the cards, and what reading survives.
#include <clocale>
#include <locale>

#include "dressup/draggable_info.h"
#include "dressup/html_color.h"
#include "platform/ads_sdk/simulated_ad_network.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/pointer_gestures.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "studio/preset_information.h"
#include "studio/studio_objects.h"
#include "support/saved_studio.h"

namespace tw::test {
namespace {

// The tests build scenes in the editor, save them, reopen them by card or by number and compare
// what is placed; some write scenes.save by hand first, to see how reading copes with bad text.
// LookOf copies the placed objects into plain PlacedLook values, so a picture taken before a
// restart can be compared once its objects are gone. Objects keep their order through saving and
// reopening, which lets the comparison go index by index. Editor tools act on the selected object,
// so ComposeScene finishes with one object before it taps the next, and lets frames pass in
// between.
constexpr const char* kBalloonText = "She said \"hi\"; a|b こんにちは";

// What the editor shows, object by object, as a player would compare two pictures.
struct PlacedLook {
    std::string name;
    // Position and scale are local to the parent, while rotation is in world degrees.
    Vec3 position, rotation, scale;
    Vec3 pictureRotation;  // a balloon's picture: its flip on top of the balloon's turn
    std::string tint, text, picture;
};

std::vector<PlacedLook> LookOf(SavedStudio& studio) {
    std::vector<PlacedLook> looks;
    for (SceneObject* object : studio.Placed()) {
        // The initialisers go by position, so they must stay in the order of PlacedLook's members.
        PlacedLook look{object->name(),
                        LocalPosition(*object),
                        WorldEulerAngles(*object),
                        object->transform.localScale,
                        {},
                        "",
                        "",
                        ""};
        // Tint and text stay empty for an object without an image or a label, so a part that goes
        // missing on reopening shows up as a difference.
        if (auto* image = object->GetComponent<Image>()) look.tint = ColorToStoredText(image->color);
        if (SceneObject* label = object->Find("Text")) look.text = label->GetComponent<Text>()->text;
        if (SceneObject* picture = object->Find("SpeechBalloonImage"))
            look.pictureRotation = WorldEulerAngles(*picture);
        looks.push_back(look);
    }
    return looks;
}

void ExpectNear(Vec3 a, Vec3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 0.01) << what;
    EXPECT_NEAR(a.y, b.y, 0.01) << what;
    EXPECT_NEAR(a.z, b.z, 0.01) << what;
}

// In a fresh studio this character becomes preset 1, the number the scene tests then look up or
// delete.
void SaveOneCharacter(SavedStudio& studio) {
    studio.OpenPresetList();
    studio.SaveCharacter();
    studio.ClosePresetList();
}

// Types the balloon's text as a player does: its text button, the field, "OK".
void TypeBalloonText(SavedStudio& studio, SceneObject& balloon, const std::string& text) {
    // The balloon is selected first; its ChangeText button is tapped after that has had two frames
    // to take effect.
    studio.TapOn(balloon);
    studio.Frames(2);
    studio.TapOn(*balloon.Find("ChangeText"));
    studio.Seconds(0.6);
    studio.TapOn("Canvas/UI/InputTextScreen/InputField");
    TypeText(studio.app(), text);
    studio.TapOn("Canvas/UI/InputTextScreen/OK");
    studio.Frames(2);
}

// A character, a tinted shape and a balloon, moved, turned and sized apart.
void ComposeScene(SavedStudio& studio) {
    studio.OpenEditor();
    studio.TapEditorIcon("Background");
    studio.PlaceCharacter();
    studio.TapEditorIcon("DraggableShape");
    // The background is not among the placed objects, so the count is the character and the shape.
    // A failed assertion leaves only this helper, not the test that called it, which is why the
    // caller counts the objects again.
    ASSERT_EQ(studio.Placed().size(), 2u);
    SceneObject& shape = *studio.Placed()[1];
    // Moved aside so that the objects do not lie on top of each other and later taps can tell them
    // apart.
    DragGesture(studio.app(), ScreenPointOf(studio.app(), shape), {-60, 40});
    studio.Frames(3);
    studio.TapOn(*studio.Object("Canvas/UI/DraggablesColorsWindow/Swatches").child(2));
    // The sliders work on the selected object, here the shape, so both are set before the balloon
    // is added.
    studio.Object(std::string(kTools) + "/Rotate").GetComponent<Slider>()->SetValue(-45);
    studio.Object(std::string(kTools) + "/Size").GetComponent<Slider>()->SetValue(0.75f);
    studio.Frames(2);
    studio.TapEditorIcon("SpeechBalloon");
    std::vector<SceneObject*> placed = studio.Placed();
    ASSERT_EQ(placed.size(), 3u);
    SceneObject& balloon = *placed[2];
    DragGesture(studio.app(), ScreenPointOf(studio.app(), balloon), {50, 120});
    studio.Frames(3);
    // The text holds quotes, a semicolon and a bar, the marks that separate fields and entries in
    // the objects text, as well as Japanese letters. It comes back whole only if saving keeps it
    // apart from those separators.
    TypeBalloonText(studio, balloon, kBalloonText);
    studio.TapOn(*balloon.Find("Flip"));
    studio.Frames(2);
    // The balloon turned by the finger on the Turn slider: words and picture together.
    DragGesture(studio.app(), ScreenPointOf(studio.app(), studio.Object(std::string(kTools) + "/Rotate")), {40, 0});
    studio.Frames(2);
    // Selecting the character first makes the next slider value turn it by 20 degrees and leaves
    // the balloon's turn alone.
    studio.TapOn(*placed[0]);
    studio.Frames(2);
    studio.Object(std::string(kTools) + "/Rotate").GetComponent<Slider>()->SetValue(20);
    studio.Frames(2);
}

// Switched in the settings, as a player would; the hint reads as the language's file says.
TEST(SceneStore, AnEmptyListOfScenesSaysHowToMakeOne) {
    SavedStudio studio;
    SceneObject& hint = studio.Object("Canvas/UI/SavedScenes/Scroll/Viewport/Empty");
    for (const char* language : {"english", "spanish", "portuguese", "italian", "japanese", "korean"}) {
        studio.TapOn("Canvas/UI/ConfigButton");
        studio.Seconds(1);
        studio.TapOn(std::string("Canvas/UI/ConfigMenu/Panel/Languages/") + language);
        studio.Seconds(1);
        studio.TapOn("Canvas/UI/ConfigMenu/Panel/DoneButton");
        studio.Seconds(1);
        studio.OpenEditor();
        studio.OpenSavedScenes();
        // The expected words come from the language's own file, so a changed translation needs no
        // change here. A file without the key gives "?" as the expected text.
        const Json file = ParseJson(ReadFileText(std::filesystem::path(TWINKLE_SOURCE_DIR) / "data" / "localisation" /
                                                 (std::string(language) + ".json"))
                                        .value_or(""))
                              .value_or(Json());
        EXPECT_TRUE(hint.activeInHierarchy()) << language;
        EXPECT_EQ(hint.GetComponent<Text>()->text, file.value("scenesEmpty_TEXT", "?")) << language;
        // Each round begins at the settings button of the dressing screen, so the list and then
        // the editor have to be closed again.
        studio.CloseWindows();
        studio.TapOn("Canvas/UI/EditScene/Close");
        studio.Seconds(1);
    }
    studio.OpenEditor();
    // The false leaves the windows up after saving, so the list can be checked with its first card
    // in it.
    studio.SaveTheScene(false);
    EXPECT_FALSE(hint.activeInHierarchy()) << "a card instead";
}

TEST(SceneStore, AComposedSceneComesBackAfterARestart) {
    SavedStudio studio;
    SaveOneCharacter(studio);
    ComposeScene(studio);
    const std::vector<PlacedLook> before = LookOf(studio);
    ASSERT_EQ(before.size(), 3u);
    EXPECT_EQ(before[2].text, kBalloonText);
    // These checks prove that the scene holds a turn, a flip and a tint. If composing had failed
    // to apply them, the comparison after the restart would pass and show nothing.
    EXPECT_GT(before[2].rotation.z, 10.0f) << "the balloon is turned";
    EXPECT_NEAR(before[2].pictureRotation.y, 180.0f, 0.01) << "and its picture flipped";
    EXPECT_NE(before[1].tint, "FFFFFFFF");
    const std::string background = studio.setOutfit().backgroundPlace->GetComponent<Image>()->sprite->name;
    studio.SaveTheScene();
    ASSERT_EQ(studio.Scenes().size(), 1u);
    const Json record = studio.Scenes()[0];
    EXPECT_EQ(record["sceneId"], 1);
    // A first save stores this as a number; an update stores it as text.
    EXPECT_EQ(record["backGroundID"], std::stoi(background));
    EXPECT_EQ(record["comicFrameID"], 0);
    EXPECT_EQ(studio.app().prefs().GetInt("HowManyScenes", -1), 1);

    studio.Restart();
    studio.OpenEditor();
    // The editor starts empty after a restart, so whatever is placed later was read from the file.
    EXPECT_TRUE(studio.Placed().empty());
    studio.OpenSavedScenes();
    ASSERT_EQ(studio.SceneCards().size(), 1u);
    studio.TapOn(*studio.SceneCards()[0]);
    studio.Seconds(1);
    const std::vector<PlacedLook> after = LookOf(studio);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        SCOPED_TRACE(before[i].name);
        EXPECT_EQ(after[i].name, before[i].name);
        ExpectNear(after[i].position, before[i].position, "position");
        ExpectNear(after[i].rotation, before[i].rotation, "rotation");
        ExpectNear(after[i].pictureRotation, before[i].pictureRotation, "rotation of the picture");
        ExpectNear(after[i].scale, before[i].scale, "scale");
        EXPECT_EQ(after[i].tint, before[i].tint);
        EXPECT_EQ(after[i].text, before[i].text);
    }
    EXPECT_EQ(studio.setOutfit().backgroundPlace->GetComponent<Image>()->sprite->name, background);
    // The reopened character still points to preset 1, and its hair is the 49 that was saved
    // there.
    EXPECT_EQ(studio.Placed()[0]->GetComponent<PresetInformation>()->presetID, 1);
    EXPECT_EQ(studio.Placed()[0]->Find("BodyControllerDoll(Clone)/Hair")->GetComponent<Image>()->sprite->name, "49");
}

// A vector separates its numbers with commas, so a comma as decimal point would make 12.50 read as
// two numbers. The text must use a point whatever the C and C++ locales say.
TEST(SceneStore, VectorsHaveTwoDecimalsUnderAGermanLocale) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // Copied at once, because a later setlocale call may overwrite the text behind the returned
    // pointer.
    const std::string restore = previous ? previous : "C";
    // Without the German locale on the machine, the streams still get a comma decimal point.
    struct CommaDecimals : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // setlocale returns null when the machine does not have the locale, and changes nothing then.
    const bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    // The locale takes ownership of the facet and deletes it with its last copy, so the new has no
    // delete of its own.
    std::locale::global(german ? std::locale("") : std::locale(std::locale::classic(), new CommaDecimals));
    {
        // The studio lives in a block of its own, so it is built, used and destroyed before the
        // locales are put back.
        SavedStudio studio;
        studio.OpenEditor();
        studio.TapEditorIcon("Food");
        SceneObject& prop = *studio.Placed().at(0);
        SetLocalPosition(prop, {12.5f, -3, 130});
        prop.transform.localEulerAngles = {0, 0, 270};
        prop.transform.localScale = {0.5f, 0.5f, 0.5f};
        const std::string text = studio.scenes().GetItemsInScene();
        EXPECT_NE(text.find(";(12.50, -3.00, 130.00);(0.00, 0.00, 270.00);(0.50, 0.50, 0.50);"), std::string::npos)
            << text;
    }
    // Both settings belong to the whole process and would reach later tests. The order matters:
    // setting a named global C++ locale also sets the C locale, so the saved C locale has to be
    // restored last.
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, restore.c_str());
}

// The update turns both numbers into text, "0" for the frame, and the scene must still open with
// the same background.
TEST(SceneStore, AnUpdatedSceneKeepsItsNumbersAsTextAndStillOpens) {
    SavedStudio studio;
    studio.OpenEditor();
    const int background = studio.TapEditorIcon("Background");
    studio.TapEditorIcon("Food");
    studio.SaveTheScene();
    EXPECT_FALSE(studio.Object("Canvas/UI/SavedScenes").activeSelf());
    EXPECT_FALSE(studio.Object("Canvas/UI/RateUsWindow").activeSelf());
    // A second object makes the updated scene differ from the saved one: one prop before, two
    // after.
    studio.TapEditorIcon("Food", 1);
    ASSERT_EQ(studio.Placed().size(), 2u);
    studio.OpenSavedScenes();
    studio.TapOn(*studio.SceneCards().at(0)->Find("Update"));
    studio.Frames(2);
    const Json record = studio.Scenes().at(0);
    EXPECT_EQ(record["backGroundID"], std::to_string(background));
    EXPECT_EQ(record["comicFrameID"], "0");
    ASSERT_EQ(studio.SceneCards().size(), 1u);
    studio.TapOn(*studio.SceneCards()[0]);
    studio.Seconds(1);
    EXPECT_EQ(studio.Placed().size(), 2u);
    EXPECT_EQ(studio.setOutfit().backgroundPlace->GetComponent<Image>()->sprite->name, std::to_string(background));
}

// The list covers the whole editor: picking a scene puts it away, showing the scene reopened.
TEST(SceneStore, ReopeningASceneClosesTheListOverIt) {
    SavedStudio studio;
    studio.OpenEditor();
    studio.TapEditorIcon("Food");
    studio.SaveTheScene();
    // Placed after the save, so it is not in the record. Two objects going down to one shows that
    // reopening replaces the picture and does not add to it.
    studio.TapEditorIcon("Food", 1);
    ASSERT_EQ(studio.Placed().size(), 2u);
    studio.OpenSavedScenes();
    ASSERT_EQ(studio.SceneCards().size(), 1u);
    studio.TapOn(*studio.SceneCards()[0]);
    studio.Seconds(1);
    EXPECT_FALSE(studio.Object("Canvas/UI/SavedScenes").activeSelf());
    EXPECT_EQ(studio.Placed().size(), 1u);
    EXPECT_TRUE(studio.Object("Canvas/UI/SceneButtons").activeInHierarchy());
}

TEST(SceneStore, ASceneWhosePresetWasDeletedOpensWithTheCharacterInPlace) {
    SavedStudio studio;
    SaveOneCharacter(studio);
    studio.OpenEditor();
    studio.PlaceCharacter();
    SetLocalPosition(*studio.Placed().at(0), {-100, 50, 130});
    studio.SaveTheScene();
    // The preset goes after the scene was saved, so the scene's entry now names a number that no
    // record has.
    studio.presets().DeletePreset(1);
    studio.scenes().InstantiateScene(1);
    studio.Frames(3);
    ASSERT_EQ(studio.Placed().size(), 1u);
    ExpectNear(LocalPosition(*studio.Placed()[0]), {-100, 50, 130}, "position");
    // Nothing to draw: the copy keeps what the dress-up body wore.
    EXPECT_EQ(studio.Placed()[0]->Find("BodyControllerDoll(Clone)/Hair")->GetComponent<Image>()->sprite->name,
              studio.SlotSprite("Hair"));
}

TEST(SceneStore, TheFirstSavedSceneAsksForARatingOnce) {
    SavedStudio studio;
    studio.OpenEditor();
    // The windows are left open here, as the rating window and the list are what is being checked.
    studio.SaveTheScene(false);
    EXPECT_TRUE(studio.Object("Canvas/UI/RateUsWindow").activeSelf());
    EXPECT_TRUE(studio.Object("Canvas/UI/SavedScenes").activeSelf());
    // Closed before the second save, so a rating window seen after it could only be a new one.
    studio.CloseWindows();
    studio.SaveTheScene(false);
    EXPECT_FALSE(studio.Object("Canvas/UI/RateUsWindow").activeSelf());
    studio.CloseWindows();
    EXPECT_EQ(studio.app().prefs().GetInt("firstSceneSave", 0), 1);
    // An empty picture is an empty objects text, and opens as background and frame alone.
    EXPECT_EQ(studio.Scenes().at(0)["sceneObjects"], "");
    // Something has to be on the picture first; that it is gone afterwards shows that an empty
    // scene still clears the editor.
    studio.TapEditorIcon("Food");
    studio.scenes().InstantiateScene(1);
    studio.Frames(2);
    EXPECT_TRUE(studio.Placed().empty());
}

TEST(SceneStore, DeletingASceneRemovesItsCardAndItsNumberIsNotGivenAgain) {
    SavedStudio studio;
    studio.OpenEditor();
    studio.SaveTheScene();
    studio.SaveTheScene();
    studio.OpenSavedScenes();
    ASSERT_EQ(studio.SceneCards().size(), 2u);
    studio.TapOn(*studio.SceneCards()[1]->Find("Delete"));
    studio.ConfirmDelete();
    studio.Frames(2);
    EXPECT_EQ(studio.SceneCards().size(), 1u);
    // Without the counter the next number comes from the records. Only scene 1 is left, so the new
    // scene gets 2.
    studio.app().prefs().DeleteKey("HowManyScenes");
    studio.scenes().AddScene();
    ASSERT_EQ(studio.Scenes().size(), 2u);
    EXPECT_EQ(studio.Scenes()[1]["sceneId"], 2);
}

// Reading stops at the first entry that does not read and keeps what came before it.
TEST(SceneStore, AMalformedEntryStopsTheRebuildingThere) {
    // The fields are kind, category, number, position, rotation, scale and colour, separated by
    // semicolons.
    const std::string good = "draggable;Food;1;(0.00, 0.00, 0.00);(0.00, 0.00, 0.00);(1.00, 1.00, 1.00);FFFFFFFF";
    // In order: a number with a letter in it, a nan, a vector of two parts, a category that is a
    // path out of its folder, balloon text that is not base64, a character without its scale, and
    // a coordinate too large for a float.
    const std::vector<std::string> bad = {
        "draggable;Food;x1;(0.00, 0.00, 0.00);(0.00, 0.00, 0.00);(1.00, 1.00, 1.00)",
        "draggable;Food;1;(0.00, nan, 0.00);(0.00, 0.00, 0.00);(1.00, 1.00, 1.00)",
        "draggable;Food;1;(0.00, 0.00);(0.00, 0.00, 0.00);(1.00, 1.00, 1.00)",
        "draggable;../../Food;1;(0.00, 0.00, 0.00);(0.00, 0.00, 0.00);(1.00, 1.00, 1.00)",
        "speech;1;@@not base64@@;(0.00, 0.00, 0.00);(0.00, 0.00, 0.00);(1.00, 1.00, 1.00)",
        "bodyPreset;doll;1;0;(0.00, 0.00, 0.00);(0.00, 0.00, 0.00)",
        "draggable;Food;1;(1e40, 0.00, 0.00);(0.00, 0.00, 0.00);(1.00, 1.00, 1.00)",
    };
    for (const std::string& entry : bad) {
        SCOPED_TRACE(entry);
        SavedStudio studio;
        Json file = Json::object();
        // The objects text is a good entry, an empty one, one of an unknown kind, the bad one and
        // the good one again.
        file["scenes"] = Json::array({Json{{"sceneId", 1},
                                           {"backGroundID", 0},
                                           {"comicFrameID", 0},
                                           {"sceneObjects", good + "||unknown;1|" + entry + "|" + good}}});
        WriteFileAtomic(studio.SaveFolder() / "scenes.save", file.dump(2));
        studio.OpenEditor();
        studio.scenes().InstantiateScene(1);
        studio.Frames(2);
        // One object, not two: the first good entry is placed, and the same entry behind the bad
        // one is not.
        EXPECT_EQ(studio.Placed().size(), 1u);
        EXPECT_TRUE(studio.log().Contains(LogLevel::Warning, "not readable"));
    }
}

TEST(SceneStore, ADamagedSceneFileIsKeptAsideAndSavingGoesOn) {
    SavedStudio studio;
    // This parses as JSON, but scenes is an object where a list belongs, and that counts as damage
    // too.
    WriteFileAtomic(studio.SaveFolder() / "scenes.save", "{\"scenes\": {}}");
    studio.OpenEditor();
    studio.SaveTheScene();
    EXPECT_EQ(ReadFileText(studio.SaveFolder() / "scenes.save.damaged-1").value_or(""), "{\"scenes\": {}}");
    ASSERT_EQ(studio.Scenes().size(), 1u);
    // The fresh file has no records, so numbering begins at 1.
    EXPECT_EQ(studio.Scenes()[0]["sceneId"], 1);
}

}  // namespace
}  // namespace tw::test
