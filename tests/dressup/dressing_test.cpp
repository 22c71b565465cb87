// Dressing the characters by tapping icons, palette entries and the view buttons.
#include "dressup/character_zoom.h"
#include "dressup/html_color.h"
#include "platform/ui/canvas.h"
#include "support/studio_screen_fixture.h"

namespace tw::test {
namespace {

using Slots = std::vector<std::pair<const char*, const char*>>;

// Checks only the slots that are listed, so a case says nothing about the others. The slot's name
// is added to a failure, as the sprite numbers alone would not tell them apart.
void ExpectSlots(StudioScreen& studio, bool pet, const Slots& expected) {
    for (const auto& [slot, sprite] : expected) EXPECT_EQ(studio.SlotSprite(slot, pet), sprite) << slot;
}

// Opens the category, waits for its icons and taps one; the piece lands the next frame.
void Choose(StudioScreen& studio, const std::string& category, int id) {
    studio.OpenCategory(category);
    studio.WaitForList();
    studio.TapIcon(id);
    studio.Frames(2);
}

TEST(Dressing, StartsInTheDefaultPieces) {
    // A slot without a piece shows sprite "0", as the doll's coat does here.
    StudioScreen studio;
    ExpectSlots(studio, false,
                {{"Hair", "49"}, {"Shirt", "53"}, {"Pants", "1"}, {"Shoes", "1"}, {"Eyes", "7"}, {"Coat", "0"}});
    ExpectSlots(studio, true, {{"Hair", "1"}, {"Shirt", "1"}, {"Pants", "2"}, {"Shoes", "27"}, {"Eyes", "1"}});
}

TEST(Dressing, ATapDrawsThePieceIntoItsSlot) {
    StudioScreen studio;
    studio.TapOn("Canvas/UI/GenderChooseScreen/Panel/DollCard");
    Choose(studio, "Hair", 2);
    EXPECT_EQ(studio.SlotSprite("Hair"), "2");
    Choose(studio, "Hair", 0);  // the remove-item icon
    EXPECT_EQ(studio.SlotSprite("Hair"), "0");
    // After the switch the icons dress the pet. The same category holds separate pieces for each
    // character, so the doll's eyes must stay at 7.
    studio.TapOn("Canvas/UI/GenderButtons/PetButton");
    Choose(studio, "Eyes", 2);
    EXPECT_EQ(studio.SlotSprite("Eyes", true), "2");
    EXPECT_EQ(studio.SlotSprite("Eyes", false), "7");
}

// One tap and the slots it must leave behind. The rows run in order on one studio, so each starts
// from what the row before it left on the character.
struct RuleCase {
    bool pet;
    const char* category;
    int id;
    Slots expected;
};

// What else changes when a head, an outfit or a full outfit is put on or taken off.
TEST(Dressing, HeadsAndOutfitsFollowTheClothingRules) {
    // Taking an outfit off puts back the default pieces, not those worn before it. The doll's body
    // shows this: head 3 makes it 3, full outfit 2 empties it to 0, and removing that outfit gives
    // 1, not 3 again. An outfit leaves the body alone, while a full outfit replaces it too.
    const std::vector<RuleCase> cases = {
        {false, "Head", 3, {{"Head", "3"}, {"Body", "3"}}},
        {false,
         "Outfit",
         1,
         {{"Outfit", "1"},
          {"Coat", "0"},
          {"FullOutfit", "0"},
          {"Pants", "0"},
          {"Shirt", "0"},
          {"Shoes", "0"},
          {"Socks", "0"}}},
        {false, "Outfit", 0, {{"Outfit", "0"}, {"Pants", "1"}, {"Shirt", "53"}, {"Shoes", "1"}}},
        {false,
         "FullOutfit",
         2,
         {{"FullOutfit", "2"},
          {"Body", "0"},
          {"Coat", "0"},
          {"Pants", "0"},
          {"Shirt", "0"},
          {"Shoes", "0"},
          {"Socks", "0"}}},
        {false, "FullOutfit", 0, {{"FullOutfit", "0"}, {"Body", "1"}, {"Pants", "1"}, {"Shirt", "53"}, {"Shoes", "1"}}},
        {true, "Head", 4, {{"Head", "4"}, {"Body", "4"}}},
        {true, "Outfit", 1, {{"Outfit", "1"}, {"Pants", "0"}, {"Shirt", "0"}, {"Shoes", "0"}}},
        {true, "Outfit", 0, {{"Pants", "2"}, {"Shirt", "1"}, {"Shoes", "27"}}},
        {true, "FullOutfit", 1, {{"FullOutfit", "1"}, {"Body", "0"}, {"Shoes", "0"}}},
        {true, "FullOutfit", 0, {{"Body", "1"}, {"Pants", "2"}, {"Shirt", "1"}, {"Shoes", "27"}}},
    };
    StudioScreen studio;
    studio.TapOn("Canvas/UI/GenderChooseScreen/Panel/DollCard");
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(std::string(c.pet ? "pet " : "doll ") + c.category + " " + std::to_string(c.id));
        // Switches once, at the first pet row. Nothing switches back, so the doll's rows have to
        // come before the pet's in the table.
        if (c.pet && !studio.setOutfit().isPet) studio.TapOn("Canvas/UI/GenderButtons/PetButton");
        Choose(studio, c.category, c.id);
        ExpectSlots(studio, c.pet, c.expected);
    }
}

TEST(Dressing, ASkinToneSetsHeadAndBody) {
    StudioScreen studio;
    studio.TapOn("Canvas/UI/GenderChooseScreen/Panel/PetCard");
    SceneObject& tones = studio.Object("Canvas/UI/SkinPalette/Tones");
    // Stops the test when the palette is not complete, before a child is fetched by its position.
    ASSERT_EQ(tones.childCount(), 10);
    // Children count from 0 and sprites from 1, so child 4 is the fifth tone and gives head and
    // body "5".
    studio.TapOn(*tones.child(4));
    studio.Frames(2);
    ExpectSlots(studio, true, {{"Head", "5"}, {"Body", "5"}});
    // The doll keeps its own skin, as the tone applies only to the character that is shown.
    ExpectSlots(studio, false, {{"Head", "1"}, {"Body", "1"}});
}

TEST(Dressing, ResetPutsBackTheDefaultsOfTheCharacterShown) {
    for (bool pet : {false, true}) {
        SCOPED_TRACE(pet ? "pet" : "doll");
        // A new studio for each character, so the second run does not start from the first one's
        // reset state.
        StudioScreen studio;
        studio.TapOn(pet ? "Canvas/UI/GenderChooseScreen/Panel/PetCard"
                         : "Canvas/UI/GenderChooseScreen/Panel/DollCard");
        // The outfit empties several slots and the next line changes the hair, so the reset has
        // both missing and replaced pieces to put right.
        Choose(studio, "Outfit", 1);
        Choose(studio, "Hair", 2);
        studio.OpenCategory("Hair");
        studio.WaitForList();
        // Gives the hair a colour other than the default, without which the delayed colour reset
        // below could not be told from no reset at all.
        studio.TapOn("Canvas/UI/ColorsWindows/ColorWindow/Swatches/Swatch3B2A2A");
        studio.Seconds(0.2);
        studio.TapOn("Canvas/UI/ViewButtons/ResetButton");
        // Long enough for the pieces to be back, but too short for the colour, so the check that
        // follows still sees the tapped one.
        studio.Frames(2);
        if (pet)
            ExpectSlots(studio, true,
                        {{"Pants", "2"}, {"Shirt", "1"}, {"Shoes", "27"}, {"Hair", "1"}, {"Outfit", "0"}});
        else
            ExpectSlots(
                studio, false,
                {{"Pants", "1"}, {"Shirt", "53"}, {"Shoes", "1"}, {"Eyes", "7"}, {"Hair", "49"}, {"Outfit", "0"}});
        // The default hair colour lands 0.1 s later.
        EXPECT_EQ(studio.setOutfit().Slot("Hair", pet)->color, (Color{0x3B / 255.0f, 0x2A / 255.0f, 0x2A / 255.0f, 1}));
        studio.Seconds(0.2);
        EXPECT_EQ(ColorToStoredText(studio.setOutfit().Slot("Hair", pet)->color), "FFB08DFF");
        // The back hair is a slot of its own and has to take the default colour together with the
        // front hair.
        EXPECT_EQ(ColorToStoredText(studio.setOutfit().Slot("BackHair", pet)->color), "FFB08DFF");
    }
}

TEST(Dressing, ZoomEndsOnBothBodies) {
    StudioScreen studio;
    studio.TapOn("Canvas/UI/GenderChooseScreen/Panel/DollCard");
    SceneObject& doll = studio.Object("Canvas/BodyControllerDoll");
    SceneObject& pet = studio.Object("Canvas/BodyControllerBabyDoll");
    studio.TapOn("Canvas/UI/ViewButtons/ZoomButton");
    // Only a few frames, so that the next tap falls in the middle of the zoom. If that tap started
    // a zoom out, the bodies would end at scale 1 instead of 2.
    studio.Frames(3);
    studio.TapOn("Canvas/UI/ViewButtons/ZoomButton");  // while zooming: no reversal
    studio.Seconds(2);
    // Both bodies are scaled although only the doll is on show, so the pet already has the right
    // size when the player switches.
    for (SceneObject* body : {&doll, &pet}) {
        EXPECT_FLOAT_EQ(body->transform.localScale.x, 2);
        EXPECT_FLOAT_EQ(body->transform.localScale.y, 2);
    }
    // Zooming in also moves the body down, not just up in scale.
    EXPECT_LT(doll.rect()->anchoredPosition.y, -200);
    studio.TapOn("Canvas/UI/ViewButtons/ZoomButton");
    studio.Seconds(2);
    for (SceneObject* body : {&doll, &pet}) {
        EXPECT_FLOAT_EQ(body->transform.localScale.x, 1);
        EXPECT_FLOAT_EQ(body->transform.localScale.y, 1);
    }
    EXPECT_GT(doll.rect()->anchoredPosition.y, 100);
    EXPECT_LT(pet.rect()->anchoredPosition.y, -300);
}

// Zooming in and out, again and again, leaves both bodies exactly where they stood, and each
// zoom in ends at the same place.
TEST(Dressing, ZoomInAndOutReturnsBothBodiesToWhereTheyStarted) {
    StudioScreen studio;
    studio.TapOn("Canvas/UI/GenderChooseScreen/Panel/DollCard");
    SceneObject& doll = studio.Object("Canvas/BodyControllerDoll");
    SceneObject& pet = studio.Object("Canvas/BodyControllerBabyDoll");
    // Read before the first zoom, since every later check measures from here.
    const Vec2 dollStart = doll.rect()->anchoredPosition;
    const Vec2 petStart = pet.rect()->anchoredPosition;
    // Three rounds, so that a small error left behind by each zoom would add up and show.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        studio.TapOn("Canvas/UI/ViewButtons/ZoomButton");
        studio.Seconds(2);
        // The doll moves by the distance between two fixed heights, measured from where it stood.
        // A body that starts exactly at kDollY therefore ends at kZoomedY; the pet does the same
        // with its own height, kPetY.
        EXPECT_FLOAT_EQ(doll.rect()->anchoredPosition.y,
                        dollStart.y + (CharacterZoom::kZoomedY - CharacterZoom::kDollY));
        EXPECT_FLOAT_EQ(pet.rect()->anchoredPosition.y, petStart.y + (CharacterZoom::kZoomedY - CharacterZoom::kPetY));
        // The zoom in has finished by now. A tap while it was still running would be ignored, and
        // the bodies would not come back.
        studio.TapOn("Canvas/UI/ViewButtons/ZoomButton");
        studio.Seconds(2);
        EXPECT_FLOAT_EQ(doll.rect()->anchoredPosition.x, dollStart.x);
        EXPECT_FLOAT_EQ(doll.rect()->anchoredPosition.y, dollStart.y);
        EXPECT_FLOAT_EQ(pet.rect()->anchoredPosition.x, petStart.x);
        EXPECT_FLOAT_EQ(pet.rect()->anchoredPosition.y, petStart.y);
    }
}

TEST(Dressing, LayerButtonsBringCoatAndOutfitToTheFrontAndBack) {
    StudioScreen studio;
    studio.TapOn("Canvas/UI/GenderChooseScreen/Panel/DollCard");
    // Reads the order anew at each call. Every slot's object carries its own canvas, and a higher
    // sorting order is drawn in front of a lower one.
    auto order = [&](const char* slot) {
        return studio.setOutfit().Slot(slot, false)->object().GetComponent<Canvas>()->sortingOrder;
    };
    EXPECT_EQ(order("Coat"), 6);
    studio.TapOn("Canvas/UI/ViewButtons/CoatFrontButton");
    // Raised from 6 to 8, the coat now lies over the outfit, which keeps its 6.
    EXPECT_EQ(order("Coat"), 8);
    EXPECT_EQ(order("Outfit"), 6);
    // The same button undoes its own effect, so a second tap brings the coat back to 6.
    studio.TapOn("Canvas/UI/ViewButtons/CoatFrontButton");
    EXPECT_EQ(order("Coat"), 6);
    studio.TapOn("Canvas/UI/ViewButtons/OutfitFrontButton");
    EXPECT_EQ(order("Outfit"), 8);
}

// With the hair colours open, the front hair and the brows of both characters can be put out
// of the way; whatever takes the colours away brings them back, and saved looks keep them.
TEST(Dressing, TheFrontHairAndTheBrowsCanBePutOutOfTheWay) {
    // The path of the saved looks' list, used for the button at its top level and again for the
    // card inside it.
    constexpr const char* kList = "Canvas/UI/BottomPanel/PresetWindow/PresetScreen/Scroll/Viewport/Content";
    StudioScreen studio;
    studio.TapOn("Canvas/UI/GenderChooseScreen/Panel/DollCard");
    studio.TapOn("Canvas/UI/ShowPresetsButton");  // one saved look to list later
    studio.Seconds(1);
    studio.TapOn(std::string(kList) + "/Button");
    studio.TapOn("Canvas/UI/BottomPanel/PresetWindow/TitleBar/Close");
    studio.Seconds(1);
    studio.OpenCategory("Hair");
    studio.WaitForList();
    constexpr const char* kTiles = "Canvas/UI/ColorsWindows/ColorWindow/Swatches/";
    // The objects are looked up once and kept, as switching one off does not destroy it. Their
    // activeSelf is their own flag and does not depend on whether a parent is shown.
    SceneObject& hair = studio.setOutfit().Slot("Hair", false)->object();
    SceneObject& brows = studio.setOutfit().Slot("Eyebrows", false)->object();
    SceneObject& petBrows = studio.setOutfit().Slot("Eyebrows", true)->object();
    studio.TapOn(std::string(kTiles) + "FrontHairToggle");
    EXPECT_FALSE(hair.activeSelf());
    // The two toggles are independent: hiding the front hair leaves the brows alone.
    EXPECT_TRUE(brows.activeSelf());
    studio.TapOn(std::string(kTiles) + "BrowsToggle");
    EXPECT_FALSE(brows.activeSelf());
    // The doll is the one on show, but a single tap hides the pet's brows as well.
    EXPECT_FALSE(petBrows.activeSelf());
    studio.TapOn(std::string(kTiles) + "BrowsToggle");
    EXPECT_TRUE(brows.activeSelf());
    // A photo shows the character as the player left it.
    studio.TapOn("Canvas/UI/CaptureButtons/PhotoButton");
    // Leaves time for the photo and its preview. Should taking the picture switch the hair back
    // on, the next line would catch it.
    studio.Seconds(1);
    EXPECT_FALSE(hair.activeSelf());
    studio.TapOn("Canvas/UI/ScreenshotPreview/Holder/Close");
    studio.Seconds(1);
    // The list made as "My looks" opens shows whole characters.
    studio.TapOn("Canvas/UI/ShowPresetsButton");
    studio.Seconds(1);
    ASSERT_TRUE(studio.Object("Canvas/UI/BottomPanel/PresetWindow").activeInHierarchy());
    // The card holds a copy of the doll's body, so hair that was hidden at the moment of copying
    // would be missing from the miniature as well. Find can return null, hence the check before
    // the pointer is used.
    SceneObject* miniature = studio.app().Find(std::string(kList) + "/PresetCardDoll/BodyControllerDoll(Clone)/Hair");
    ASSERT_NE(miniature, nullptr);
    EXPECT_TRUE(miniature->activeSelf());
    studio.TapOn("Canvas/UI/BottomPanel/PresetWindow/TitleBar/Close");
    studio.Seconds(1);
    // Another category takes the colours away, and the hair comes back.
    studio.OpenCategory("Coat");
    // The hair is brought back by the change of category alone; the test does not tap its toggle a
    // second time.
    studio.Seconds(1);
    EXPECT_TRUE(hair.activeSelf());
}

}  // namespace
}  // namespace tw::test
