// The care baby's renderer: which picture a slot's number names, and the immediate face form.
#include <gtest/gtest.h>

#include "care/care_slots.h"
#include "support/care_fixture.h"

namespace tw::test {
namespace {

// Checks first how a slot and a number lead to a picture's address, without any scene, and then in
// the open scene when a loaded picture becomes visible. The slot matters as much as the number:
// 550 is picture 50 of one pack for a hat but picture 0 of another for a coat. A number outside
// the slot's packs, like hair 700, or text that is no number gives no address.
TEST(CareSlots, ANumberPicksItsPackFolderAndTheNumberInsideIt) {
    struct Case {
        CareSlot slot;
        const char* n;
        const char* address;  // "" for none
    };
    for (const Case& c :
         {Case{CareSlot::Hair, "1003", "Assets/Clothes/SellableAdressables/HairPack/Hair/3.png"},
          Case{CareSlot::Hair, "700", ""}, Case{CareSlot::Hair, "12", "Assets/Clothes/HairAdressables/12.png"},
          Case{CareSlot::Hat, "550", "Assets/Clothes/NatalinosAdressables/Hat/50.png"},
          Case{CareSlot::Coat, "550", "Assets/Clothes/SellableAdressables/BabyPack/COAT/0.png"},
          Case{CareSlot::Coat, "x", ""}, Case{CareSlot::Eyes, "22", "Assets/Clothes/EyesAdressables/22.png"}}) {
        SCOPED_TRACE(std::string(CareSlotName(c.slot)) + " " + c.n);
        EXPECT_EQ(CareSlotAddress(c.slot, c.n).value_or(""), c.address);
    }
}

TEST(CareRenderer, TheImmediateFormShowsTheBlinkEyesAtOnceAndAFadeWaits) {
    CareGame game;
    game.Open();
    // The 0 asks for the picture at once, so two frames are enough to see it.
    game.renderer().LoadEyesImage("22", 0);
    game.app().StepFrames(2);
    EXPECT_EQ(game.Shown(CareSlot::Eyes), "22");
    // Without that second argument the hat fades in, and two frames later the slot still counts as
    // empty.
    game.renderer().LoadHatImage("3");
    game.app().StepFrames(2);
    EXPECT_EQ(game.Shown(CareSlot::Hat), "") << "still fading";
    // A tenth of a second beyond the fade leaves room for the frame that completes it.
    game.StepSeconds(SetOutfitOnLoad::kFadeSeconds + 0.1);
    EXPECT_EQ(game.Shown(CareSlot::Hat), "3");
}

}  // namespace
}  // namespace tw::test
