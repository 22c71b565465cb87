// The catalogue's lists, questions, adding and restoring, as the Studio scene builds it.
#include <gtest/gtest.h>

#include "support/studio_fixture.h"

namespace tw {
namespace {

using test::Studio;

TEST(OutfitsHandler, ListsByName) {
    Studio studio;
    OutfitsHandler& catalogue = studio.catalogue();
    // Addresses are compared, not contents: callers get the catalogue's own list, so a change
    // through the pointer changes the catalogue. The second argument picks the Baby list, and
    // names match by case, with null for an unknown one.
    EXPECT_EQ(catalogue.AskForList("Coat", false), &catalogue.Coat);
    EXPECT_EQ(catalogue.AskForList("Coat", true), &catalogue.BabyCoat);
    EXPECT_EQ(catalogue.AskForList("Eyebrows", true), &catalogue.BabyEyebrows);
    EXPECT_EQ(catalogue.AskForList("coat", false), nullptr);
    EXPECT_EQ(catalogue.AskForList("NONE", false), nullptr);
    EXPECT_EQ(catalogue.GetDragList("SmallFurniture"), &catalogue.SmallFurniture);
    EXPECT_EQ(catalogue.GetDragList("Background"), nullptr);
    EXPECT_TRUE(OutfitsHandler::CheckIfIsPet("pet"));
    EXPECT_FALSE(OutfitsHandler::CheckIfIsPet("Pet"));
    EXPECT_FALSE(OutfitsHandler::CheckIfIsPet("doll"));
    EXPECT_FALSE(OutfitsHandler::CheckIfIsPet(""));
}

TEST(OutfitsHandler, BuiltInListsStartLockedInTableOrder) {
    Studio studio;
    OutfitsHandler& catalogue = studio.catalogue();
    EXPECT_EQ(SaveScript::CheckIfListIsNull(&catalogue.BackHair), "2:doll:False,4:doll:False,17:doll:False");
    // These counts are read after the load, whose top-up has already run, so they also show that
    // the top-up adds no second copy of an item.
    EXPECT_EQ(catalogue.Coat.size(), 41u);
    EXPECT_EQ(catalogue.BabyCoat.front().id, 95);
    EXPECT_EQ(catalogue.BabyShirt.size(), 7u);  // the second entry for 3 adds no record
    EXPECT_EQ(catalogue.SmallFurniture.size(), 26u);
    EXPECT_TRUE(catalogue.SpeechBalloon.empty());
    EXPECT_EQ(catalogue.backgroundDatas.size(), 11u);
    for (const auto& record : catalogue.Coat) EXPECT_FALSE(record.unlocked);
}

// The question takes no pet argument; the character shown on the outfit setter picks the list.
// Code that asks about the other character has to switch first.
TEST(OutfitsHandler, QuestionsFollowTheCharacterShown) {
    Studio studio;
    OutfitsHandler& catalogue = studio.catalogue();
    EXPECT_TRUE(catalogue.IsIdInList("Coat", 118));
    EXPECT_FALSE(catalogue.IsIdInList("Coat", 95));
    studio.setOutfit().SetAsPet();
    EXPECT_FALSE(catalogue.IsIdInList("Coat", 118));  // looks in BabyCoat now
    EXPECT_TRUE(catalogue.IsIdInList("Coat", 95));
    catalogue.BabyCoat.front().unlocked = true;
    EXPECT_TRUE(catalogue.CheckIfOutfitIsUnlocked("Coat", 95));
    studio.setOutfit().SetAsDoll();
    // The record for 95 is still unlocked in BabyCoat, but the doll's Coat list is searched now
    // and has no 95, so the answer is false.
    EXPECT_FALSE(catalogue.CheckIfOutfitIsUnlocked("Coat", 95));
    EXPECT_FALSE(catalogue.IsIdInList("NoSuchCategory", 1));
    EXPECT_FALSE(catalogue.CheckIfOutfitIsUnlocked("NoSuchCategory", 1));
}

// An advert offer and a price are looked up separately, each by number, category and, for
// clothing, whether it is for the pet. One item can therefore have both, one or neither.
TEST(OutfitsHandler, OffersAreToldApartByKindAndAnsweredIndependently) {
    Studio studio;
    OutfitsHandler& catalogue = studio.catalogue();
    // Doll Pants 9 has both offers.
    EXPECT_TRUE(catalogue.CheckIfIsAdOutfit(9, "Pants", false));
    EXPECT_EQ(catalogue.CheckIfHasPrice(9, "Pants", false), 20);
    // Coat 9 is priced for the pet; the doll has no coat 9.
    EXPECT_EQ(catalogue.CheckIfHasPrice(9, "Coat", true), 40);
    // Zero is the answer for "no price offer", so a caller cannot tell it from an offer priced at
    // zero.
    EXPECT_EQ(catalogue.CheckIfHasPrice(9, "Coat", false), 0);
    EXPECT_FALSE(catalogue.CheckIfIsAdOutfit(9, "Coat", true));
    EXPECT_TRUE(catalogue.CheckIfIsAdOutfit(4, "Coat", true));
    EXPECT_TRUE(catalogue.CheckIfIsAdOutfit(4, "Coat", false));
    EXPECT_EQ(catalogue.CheckIfHasPriceDrag(144, "Furniture"), 50);
    EXPECT_TRUE(catalogue.CheckIfIsAdDrag(70, "SmallFurniture"));
    EXPECT_FALSE(catalogue.CheckIfIsAdDrag(70, "Furniture"));
    EXPECT_TRUE(catalogue.CheckIfIsADBackground(57));
    EXPECT_EQ(catalogue.CheckIfHasPriceBackground(29), 50);
    EXPECT_EQ(catalogue.CheckIfHasPriceBackground(57), 0);
    // SpeechBalloon starts without records, so this covers the search of an empty list: locked,
    // and null for the record.
    EXPECT_FALSE(catalogue.CheckIfDragIsUnlocked("SpeechBalloon", 1));
    EXPECT_EQ(catalogue.GetDraggableInfo(1, "SpeechBalloon"), nullptr);
}

TEST(OutfitsHandler, TopUpDoublesOffersWithoutChangingAnswers) {
    Studio studio;  // the load ran the top-up after the built-in data
    OutfitsHandler& catalogue = studio.catalogue();
    // Each match adds a true, which counts as 1. Two entries for coat 116 are expected, yet its
    // price further down is still 40 and not 80, so the lookup does not add up duplicates.
    int coat116Prices = 0;
    for (const auto& offer : catalogue.outfitsPrices)
        coat116Prices += offer.id == 116 && offer.category == "Coat" && !offer.isPet;
    EXPECT_EQ(coat116Prices, 2);
    int food31Prices = 0;
    for (const auto& offer : catalogue.dragsPrices) food31Prices += offer.id == 31 && offer.category == "Food";
    EXPECT_EQ(food31Prices, 2);
    EXPECT_EQ(catalogue.CheckIfHasPrice(116, "Coat", false), 40);
    EXPECT_EQ(catalogue.Coat.size(), 41u);  // items are not added twice
    EXPECT_EQ(catalogue.backgroundAds.size(), 8u);
}

TEST(OutfitsHandler, AddingAppendsOffersEvenForHeldItems) {
    Studio studio;
    OutfitsHandler& catalogue = studio.catalogue();
    const auto ads = catalogue.outfitsAds.size();
    // Coat 118 is already held, so the list stays at 41 records, but the advert offer is appended
    // all the same. Calling this twice for one item therefore lengthens the offer list twice.
    catalogue.TryToAddOutfit(118, "Coat", "doll", true, 0);
    EXPECT_EQ(catalogue.Coat.size(), 41u);
    EXPECT_EQ(catalogue.outfitsAds.size(), ads + 1);
    // The type "pet" sends the item to BabyCoat, although the category passed is plain "Coat". The
    // last argument, 25, becomes its price.
    catalogue.TryToAddOutfit(500, "Coat", "pet", false, 25);
    EXPECT_EQ(catalogue.BabyCoat.back().id, 500);
    EXPECT_EQ(catalogue.BabyCoat.back().type, "pet");
    EXPECT_EQ(catalogue.CheckIfHasPrice(500, "Coat", true), 25);
    EXPECT_TRUE(studio.log().Contains("Found no ID 500 in List of category Coat"));
    catalogue.outfitsPrices.clear();  // the questions follow the lists, also when they shrink
    EXPECT_EQ(catalogue.CheckIfHasPrice(500, "Coat", true), 0);
    // The offer lists are public and may be edited directly. With the old entries cleared, this
    // one alone answers for coat 116: 35, where the built-in data gave 40.
    catalogue.outfitsPrices.push_back({116, "Coat", false, 35});
    EXPECT_EQ(catalogue.CheckIfHasPrice(116, "Coat", false), 35);
    catalogue.TryToAddBackground(2, false, 10);  // backgrounds are appended without a search
    EXPECT_EQ(catalogue.backgroundDatas.size(), 12u);
}

TEST(OutfitsHandler, SavedPropAndBackgroundListsOnlyContributeFlags) {
    Studio studio;
    OutfitsHandler& catalogue = studio.catalogue();
    // Flags are copied onto records the catalogue already holds, matched by number. Food 1 becomes
    // unlocked, while 999 has no match and is dropped, leaving 12 records.
    catalogue.SetDragList("Food", DragList{{1, "Food", true}, {999, "Food", true}});
    EXPECT_TRUE(catalogue.CheckIfDragIsUnlocked("Food", 1));
    EXPECT_EQ(catalogue.GetDraggableInfo(999, "Food"), nullptr);
    EXPECT_EQ(catalogue.Food.size(), 12u);
    // Neither call may change anything: the first brings no list, as when the saved text is empty,
    // and the second names no known list, so Food 4 stays locked.
    catalogue.SetDragList("Food", std::nullopt);
    catalogue.SetDragList("Nonsense", DragList{{4, "Food", true}});
    EXPECT_FALSE(catalogue.CheckIfDragIsUnlocked("Food", 4));

    catalogue.UpdateBackgroundList(BackgroundList{});
    for (const auto& record : catalogue.backgroundDatas) EXPECT_FALSE(record.unlocked);
    // The records are applied in order, so 13 is unlocked and then locked again. Number 700 is not
    // in the catalogue and gets no record.
    catalogue.UpdateBackgroundList(BackgroundList{{13, true}, {13, false}, {700, true}});
    EXPECT_FALSE(catalogue.CheckIfBackgroundIsUnlocked(13));  // the last saved record wins
    catalogue.UpdateBackgroundList(BackgroundList{{13, true}});
    EXPECT_TRUE(catalogue.CheckIfBackgroundIsUnlocked(13));
    EXPECT_EQ(catalogue.GetBackgroundInfo(700), nullptr);
}

TEST(OutfitsHandler, RestoredClothingListsAreTakenWholeAndSearchedFirstMatch) {
    Studio studio;
    OutfitsHandler& catalogue = studio.catalogue();
    // Unlike props and backgrounds, a clothing list replaces the old one: 41 coats become 2, and
    // the duplicate is kept. A search stops at the first 4, which is unlocked, so here the first
    // record wins, not the last.
    catalogue.SetList("Coat", OutfitList{{4, "doll", true}, {4, "doll", false}}, false);
    EXPECT_EQ(catalogue.Coat.size(), 2u);
    EXPECT_TRUE(catalogue.CheckIfOutfitIsUnlocked("Coat", 4));
    // An unknown name is ignored, and the list is not put anywhere else.
    catalogue.SetList("Nonsense", OutfitList{{4, "doll", true}}, false);
    EXPECT_EQ(catalogue.Coat.size(), 2u);
}

}  // namespace
}  // namespace tw
