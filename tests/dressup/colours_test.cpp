// The hair and brow swatches, tapped with a hair, back-hair, brows or other category open.
#include "dressup/html_color.h"
#include "platform/ui/toggle.h"
#include "support/studio_screen_fixture.h"

namespace tw::test {
namespace {

constexpr const char* kWindow = "Canvas/UI/ColorsWindows/ColorWindow";
// The swatch is named after its colour; kLilac is the same colour in stored form, with the alpha
// FF at the end.
constexpr const char* kSwatch = "Canvas/UI/ColorsWindows/ColorWindow/Swatches/Swatch9D86F0";
constexpr const char* kLilac = "9D86F0FF";

// Gives a slot's current tint as stored text, eight digits with the alpha last. The doll's slot is
// read unless the pet is asked for.
std::string Tint(StudioScreen& studio, const char* slot, bool pet = false) {
    return ColorToStoredText(studio.setOutfit().Slot(slot, pet)->color);
}

struct SwatchCase {
    const char* category;
    bool allHair;
    const char* hair;  // the tints 0.1 s after the tap
    const char* backHair;
    const char* brows;
};

TEST(Colours, SwatchesTintTheSlotsOfTheOpenCategory) {
    // The cases keep pointers into these two strings, so the strings must outlive the table and
    // stay unchanged. They hold the tints before any swatch is tapped.
    const std::string hair = "FFB08DFF", brows = "8A5A44FF";
    // With the toggle off, only the open category's slot is tinted. With it on, hair and back hair
    // change together, whichever of the two is open.
    const std::vector<SwatchCase> cases = {
        {"Hair", false, kLilac, hair.c_str(), brows.c_str()},
        {"BackHair", false, hair.c_str(), kLilac, brows.c_str()},
        {"Hair", true, kLilac, kLilac, brows.c_str()},
        {"BackHair", true, kLilac, kLilac, brows.c_str()},
        {"Eyebrows", true, hair.c_str(), hair.c_str(), kLilac},  // brows even with the toggle on
    };
    for (const SwatchCase& c : cases) {
        SCOPED_TRACE(std::string(c.category) + (c.allHair ? " all hair" : ""));
        // A new studio for each case resets the tints and the toggle; otherwise the lilac of one
        // case would hide a missing change in the next.
        StudioScreen studio;
        studio.TapOn("Canvas/UI/GenderChooseScreen/Panel/DollCard");
        studio.OpenCategory(c.category);
        studio.Frames(20);  // the window grows open
        if (c.allHair) studio.TapOn(std::string(kWindow) + "/AllHair");
        // Also checked when the toggle was not tapped, which confirms that it starts off.
        ASSERT_EQ(studio.Object(std::string(kWindow) + "/AllHair").GetComponent<Toggle>()->isOn, c.allHair);
        studio.TapOn(kSwatch);
        // Brows at once; hair only after 0.1 s of real time.
        EXPECT_EQ(Tint(studio, "Hair"), hair);
        EXPECT_EQ(Tint(studio, "Eyebrows"), c.brows);
        // The delay runs in real time, and one more frame then gives the waiting tint its turn
        // before the slots are read.
        studio.Seconds(0.1);
        studio.Frames(1);
        EXPECT_EQ(Tint(studio, "Hair"), c.hair);
        EXPECT_EQ(Tint(studio, "BackHair"), c.backHair);
        EXPECT_EQ(Tint(studio, "Eyebrows"), c.brows);
        EXPECT_EQ(Tint(studio, "Hair", true), hair);  // the pet is not touched
    }
}

// The sequence mixes shown and hidden, so the window must open, close, open again, stay open from
// brows to back hair, and close once more.
TEST(Colours, TheWindowShowsOnlyForHairAndBrows) {
    StudioScreen studio;
    studio.TapOn("Canvas/UI/GenderChooseScreen/Panel/DollCard");
    for (const auto& [category, shown] : std::vector<std::pair<const char*, bool>>{
             {"Hair", true}, {"Shirt", false}, {"Eyebrows", true}, {"BackHair", true}, {"Coat", false}}) {
        studio.OpenCategory(category);
        studio.Frames(1);
        EXPECT_EQ(studio.Object(kWindow).activeSelf(), shown) << category;
    }
}

// The mirror of the doll's case: the same swatch now reaches the pet's slot and leaves the doll's
// hair at its default. The chosen colour is also remembered as stored text.
TEST(Colours, PetHairTakesTheColourWhileThePetIsShown) {
    StudioScreen studio;
    studio.TapOn("Canvas/UI/GenderChooseScreen/Panel/PetCard");
    studio.OpenCategory("Hair");
    studio.Frames(20);
    studio.TapOn(kSwatch);
    studio.Seconds(0.2);
    EXPECT_EQ(Tint(studio, "Hair", true), kLilac);
    EXPECT_EQ(Tint(studio, "Hair", false), "FFB08DFF");
    EXPECT_EQ(studio.setOutfit().HairColor, kLilac);
}

// After the reset the hair list's icons show the hair's own colour again, not the last swatch.
TEST(Colours, ResetTintsTheOpenHairListBackToTheDefault) {
    StudioScreen studio;
    studio.TapOn("Canvas/UI/GenderChooseScreen/Panel/DollCard");
    studio.OpenCategory("Hair");
    studio.WaitForList();
    studio.TapOn(kSwatch);
    // Lets the delayed hair tint arrive first, so that the reset has a changed colour to undo.
    studio.Seconds(0.2);
    studio.TapOn("Canvas/UI/ViewButtons/ResetButton");
    studio.Seconds(0.2);
    // The slot itself must be back at its default before the icons are compared with that same
    // colour.
    ASSERT_EQ(Tint(studio, "Hair"), "FFB08DFF");
    for (OutfitButton* icon : studio.Icons()) {
        // The remove-item icon is no hair picture, so its tint is not compared.
        if (icon->id == 0) continue;
        EXPECT_EQ(ColorToStoredText(SetOutfit::IconPicture(icon->object())->color), "FFB08DFF") << icon->id;
    }
}

}  // namespace
}  // namespace tw::test
