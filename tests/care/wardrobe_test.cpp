// The care wardrobe through taps: the pieces worn are marked, and what is drawn last on the
// baby's body is drawn on top.
#include <gtest/gtest.h>

#include <string>

#include "care/open_map.h"
#include "platform/ui/pointer_gestures.h"
#include "support/care_fixture.h"

namespace tw::test {
namespace {

constexpr const char* kWardrobe = "Canvas/UI/WardrobeUI/";

class CareWardrobe : public ::testing::Test {
protected:
    void SetUp() override {
        game.Open();
        game.Object("Canvas/House").GetComponent<OpenMap>()->ChangeToBedRoom();
        game.StepSeconds(0.5);
        TapPath("Canvas/House/Wardrobe");
    }
    void TapPath(const std::string& path) { game.TapPath(path, 0.5); }
    // Which of a row's four cells are marked worn, "1" for each.
    std::string Marked(const std::string& row) {
        std::string marks;
        for (int n = 0; n <= 3; ++n)
            marks +=
                game.Object(kWardrobe + row + "/Piece" + std::to_string(n) + "/Worn").activeInHierarchy() ? '1' : '0';
        return marks;
    }
    CareGame game;
};

TEST_F(CareWardrobe, ThePiecesWornAreMarked) {
    EXPECT_EQ(Marked("Hat"), "1000") << "no hat: the empty cell";
    EXPECT_EQ(Marked("Shirt"), "0100") << "the new baby's tee";
    TapPath(std::string(kWardrobe) + "Hat/Piece2");
    EXPECT_EQ(Marked("Hat"), "0010");
    TapPath(std::string(kWardrobe) + "Shirt/Piece0");
    EXPECT_EQ(Marked("Shirt"), "1000");
}

// A long outfit stops at the ankles: the shoes go over it, as the coat goes over the outfit.
TEST_F(CareWardrobe, AnOutfitLeavesTheShoesChosenInSight) {
    TapPath(std::string(kWardrobe) + "Outfit/Piece2");
    TapPath(std::string(kWardrobe) + "Shoes/Piece3");
    game.StepSeconds(SetOutfitOnLoad::kFadeSeconds);  // the pieces fade in
    auto order = [&](CareSlot slot) {
        return game.Object("Canvas/BodyController/Parts/" + CareSlotImageName(slot)).siblingIndex();
    };
    for (const CareSlot under : {CareSlot::Outfit, CareSlot::Coat, CareSlot::Pants, CareSlot::Skirt})
        EXPECT_GT(order(CareSlot::Shoes), order(under)) << CareSlotImageName(under);
    EXPECT_EQ(game.Shown(CareSlot::Shoes), "3");
    EXPECT_EQ(game.Shown(CareSlot::Outfit), "2");
}

}  // namespace
}  // namespace tw::test
