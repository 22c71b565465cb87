// Unlocking by advert and buying with coins.
#include <gtest/gtest.h>

#include "support/studio_fixture.h"

namespace tw {
namespace {

using test::Studio;

// Records copies of the catalogue's events in the order they are raised. The handlers capture this
// object's address, so it must not be copied or moved and has to be alive whenever an event is
// raised.
struct CatalogueEvents {
    std::vector<onOutfitUnlockedADEvent> unlocked;
    std::vector<onOutfitBoughtEvent> bought;
    explicit CatalogueEvents(OutfitsHandler& catalogue) {
        catalogue.onOutfitUnlockedAD.Subscribe(
            [this](Component*, const onOutfitUnlockedADEvent& e) { unlocked.push_back(e); });
        catalogue.onOutfitBought.Subscribe([this](Component*, const onOutfitBoughtEvent& e) { bought.push_back(e); });
    }
};

// Follows one purchase through everything it touches: the item is unlocked, 100 - 40 leaves 60
// coins, one event is raised, a line is logged and the daily task counts it.
TEST(Unlocking, BuyingCoat116With100Coins) {
    Studio studio;
    CatalogueEvents events(studio.catalogue());
    studio.wallet().SetCoins(100);
    studio.catalogue().BuyTheOutfit(116, "Coat", 40);
    EXPECT_TRUE(studio.catalogue().CheckIfOutfitIsUnlocked("Coat", 116));
    EXPECT_EQ(studio.wallet().coins, 60);
    ASSERT_EQ(events.bought.size(), 1u);
    EXPECT_EQ(events.bought[0].id, 116);
    EXPECT_TRUE(events.bought[0].bought);
    // The match is literal, and the logged text has no space between the type and "Price".
    EXPECT_TRUE(studio.log().Contains("Id: 116 Type: CoatPrice: 40"));
    EXPECT_EQ(studio.tasks().ammountOfOutfitBought, 1);
    EXPECT_TRUE(studio.tasks().Buy1Outfit_Task_Done);
}

// Neither the unlock nor the query takes a character: both act on the one currently shown.
// Switching back to the doll is what proves that its coat 4 stayed locked.
TEST(Unlocking, UnlockWhileThePetIsShownUnlocksThePetsItem) {
    Studio studio;
    CatalogueEvents events(studio.catalogue());
    studio.setOutfit().SetAsPet();
    studio.catalogue().UnlockByADReward(4, "Coat");  // both characters have a coat 4
    EXPECT_TRUE(studio.catalogue().CheckIfOutfitIsUnlocked("Coat", 4));
    studio.setOutfit().SetAsDoll();
    EXPECT_FALSE(studio.catalogue().CheckIfOutfitIsUnlocked("Coat", 4));
    ASSERT_EQ(events.unlocked.size(), 1u);
    EXPECT_EQ(events.unlocked[0].type, "Coat");
    EXPECT_EQ(events.unlocked[0].outfitID, 4);
}

// The same prop is unlocked twice on purpose. The second call changes no lock but still raises an
// event and still counts, so two prop unlocks and one background give 3.
TEST(Unlocking, EachUnlockRaisesItsEventAndTheDailyTaskCountsIt) {
    Studio studio;
    CatalogueEvents events(studio.catalogue());
    studio.catalogue().UnlockByADRewardDrag(2, "Furniture");
    studio.catalogue().UnlockByADRewardDrag(2, "Furniture");
    studio.catalogue().UnlockByADRewardBackground(57);
    EXPECT_TRUE(studio.catalogue().CheckIfDragIsUnlocked("Furniture", 2));
    EXPECT_TRUE(studio.catalogue().CheckIfBackgroundIsUnlocked(57));
    ASSERT_EQ(events.unlocked.size(), 3u);
    // A background has no category, so its event carries an empty type and just the number.
    EXPECT_EQ(events.unlocked[2].type, "");
    EXPECT_EQ(events.unlocked[2].outfitID, 57);
    EXPECT_EQ(studio.tasks().ammountOfOutfitAdsUnlocked, 3);
}

// Covers an unknown category, an unknown number in a known category, and a prop and a background
// with no lock entry. The coins must still be 100, so the item has to be found before its price is
// taken.
TEST(Unlocking, UnknownItemsChangeNothing) {
    Studio studio;
    CatalogueEvents events(studio.catalogue());
    studio.wallet().SetCoins(100);
    studio.catalogue().BuyTheOutfit(118, "NoSuchCategory", 40);
    studio.catalogue().BuyTheOutfit(7777, "Coat", 40);
    studio.catalogue().BuyTheDrag(1, "SpeechBalloon", 10);
    studio.catalogue().BuyTheBackground(1, 50);
    studio.catalogue().UnlockByADReward(7777, "Coat");
    EXPECT_EQ(studio.wallet().coins, 100);
    EXPECT_TRUE(events.bought.empty());
    EXPECT_TRUE(events.unlocked.empty());
}

// Two purchases at 50 each from 30 coins leave -70. They also bring the bought count to two, which
// completes the second buying task.
TEST(Unlocking, BuyingPropsAndBackgroundsTakesTheirPrice) {
    Studio studio;
    CatalogueEvents events(studio.catalogue());
    studio.wallet().SetCoins(30);
    studio.catalogue().BuyTheDrag(144, "Furniture", 50);  // not refused here: the buttons check
    studio.catalogue().BuyTheBackground(13, 50);
    EXPECT_EQ(studio.wallet().coins, -70);
    EXPECT_TRUE(studio.catalogue().CheckIfDragIsUnlocked("Furniture", 144));
    EXPECT_TRUE(studio.catalogue().CheckIfBackgroundIsUnlocked(13));
    EXPECT_EQ(events.bought.size(), 2u);
    EXPECT_TRUE(studio.tasks().Buy2Outfit_Task_Done);
}

}  // namespace
}  // namespace tw
