// Buying pieces with coins and unlocking them with adverts through the Studio's windows, and
// finding them unlocked at the next start.
#include "platform/ads_sdk/simulated_ad_network.h"
#include "platform/ui/text.h"
#include "support/studio_screen_fixture.h"

namespace tw::test {
namespace {

constexpr const char* kBuyWindow = "Canvas/UI/ShowBuyOutfit";
constexpr const char* kAdWindow = "Canvas/UI/ShowADToUnlockOutfit";
constexpr const char* kPoorWindow = "Canvas/UI/ShowNotEnoughCoins";
// The tests below set balances around this price: 40 is just enough, 39 is one short, and 75
// leaves 35.
constexpr int kPricedCoat = 116;  // 40 coins
constexpr int kAdvertCoat = 118;

// Asks for the whole chain of parents, so a window under a switched-off parent does not count as
// shown.
bool Shown(StudioScreen& studio, const char* path) { return studio.Object(path).activeInHierarchy(); }

// The wallet's call takes a change, not a balance, so the difference is passed: with 100 coins
// held, asking for 40 passes -60.
void SetCoins(StudioScreen& studio, int coins) { studio.wallet().SetCoins(coins - studio.wallet().GetCoins()); }

// The doll with her coats listed.
void OpenCoats(StudioScreen& studio) {
    studio.TapOn("Canvas/UI/GenderChooseScreen/Panel/DollCard");
    studio.OpenCategory("Coat");
    studio.WaitForList();
}

// A badge that does not exist and one that is switched off both count as not shown. The icon
// itself must be in the list that is open, because it is dereferenced.
bool BadgeShown(StudioScreen& studio, int id, const char* badge) {
    SceneObject* b = studio.Icon(id)->object().Find(badge);
    return b && b->activeSelf();
}

TEST(Unlocking, BuyingWithExactlyEnoughCoins) {
    StudioScreen studio;
    OpenCoats(studio);
    SetCoins(studio, 40);
    // Taken after the setup, whose own taps may have made sounds, so that the checks below count
    // from here.
    const int clicks = studio.Plays("Click"), opens = studio.Plays("OpenWindow");
    studio.TapIcon(kPricedCoat);
    studio.Seconds(1);
    ASSERT_TRUE(Shown(studio, kBuyWindow));
    EXPECT_EQ(studio.Plays("Click"), clicks + 1);
    EXPECT_EQ(studio.Plays("OpenWindow"), opens + 1);
    EXPECT_FALSE(Shown(studio, kPoorWindow));
    EXPECT_EQ(studio.SlotSprite("Coat"), "0");  // a locked piece is not worn
    // No frame runs between these two taps, so the second arrives while the window is still there.
    studio.TapOn(std::string(kBuyWindow) + "/Logic/Yes");
    studio.TapOn(std::string(kBuyWindow) + "/Logic/Yes");  // again, as it shrinks: one purchase
    EXPECT_EQ(studio.wallet().GetCoins(), 0);
    // One click for the icon and one for each "Yes". The second "Yes" is heard but buys nothing.
    EXPECT_EQ(studio.Plays("Click"), clicks + 3);
    // The unlock must show in three places at once: the catalogue, the icon's own flag and the
    // price badge. No frame has run since the purchase, so none of them may wait for an update.
    EXPECT_TRUE(studio.catalogue().CheckIfOutfitIsUnlocked("Coat", kPricedCoat));
    EXPECT_TRUE(studio.Icon(kPricedCoat)->isUnlocked);
    EXPECT_FALSE(BadgeShown(studio, kPricedCoat, "Price"));
    studio.Seconds(1);
    EXPECT_FALSE(Shown(studio, kBuyWindow));  // shrunk shut
    // The same tap that opened the window before now puts the coat on.
    studio.TapIcon(kPricedCoat);
    studio.Frames(2);
    EXPECT_EQ(studio.SlotSprite("Coat"), std::to_string(kPricedCoat));
}

TEST(Unlocking, OneCoinTooFewOpensTheNotEnoughCoinsWindow) {
    StudioScreen studio;
    OpenCoats(studio);
    SetCoins(studio, 39);
    studio.TapIcon(kPricedCoat);
    studio.Seconds(1);
    EXPECT_TRUE(Shown(studio, kPoorWindow));
    EXPECT_FALSE(Shown(studio, kBuyWindow));
    studio.TapOn(std::string(kPoorWindow) + "/Panel/Ok");
    studio.Seconds(1);
    EXPECT_FALSE(Shown(studio, kPoorWindow));
    // Being refused costs nothing.
    EXPECT_EQ(studio.wallet().GetCoins(), 39);
    EXPECT_FALSE(studio.catalogue().CheckIfOutfitIsUnlocked("Coat", kPricedCoat));
}

TEST(Unlocking, TheBackKeyClosesTheBuyWindowOnce) {
    StudioScreen studio;
    OpenCoats(studio);
    SetCoins(studio, 40);
    studio.TapIcon(kPricedCoat);
    studio.Seconds(1);
    ASSERT_TRUE(Shown(studio, kBuyWindow));
    PressBack(studio.app());
    PressBack(studio.app());  // while it shrinks: nothing more
    studio.Seconds(1);
    EXPECT_FALSE(Shown(studio, kBuyWindow));
    // Leaving by the back key is not a purchase, so the coins are untouched.
    EXPECT_EQ(studio.wallet().GetCoins(), 40);
    // It opens again on the next tap, grown from nothing.
    studio.TapIcon(kPricedCoat);
    studio.Seconds(1);
    EXPECT_TRUE(Shown(studio, kBuyWindow));
    // Closing shrinks the panel, so reopening has to bring its scale back up to 1; a window merely
    // switched on again could be shown at no size.
    EXPECT_FLOAT_EQ(studio.Object(std::string(kBuyWindow) + "/Panel").transform.localScale.x, 1);
}

// The advert window's "Watch" runs a rewarded video; the piece unlocks with its reward.
void WatchAdvertFor(StudioScreen& studio, int id) {
    studio.TapIcon(id);
    studio.Seconds(1);
    // A failed ASSERT leaves only this helper. The calling test carries on to its own checks,
    // which then fail as well.
    ASSERT_TRUE(Shown(studio, kAdWindow));
    studio.TapOn(std::string(kAdWindow) + "/Logic/Yes");
    studio.Seconds(7);  // the video's countdown
    // The overlay may already be gone, depending on how the adverts are set to behave, so its
    // close button is tapped only when it is found.
    if (studio.app().Find(SimulatedAdNetwork::kOverlayName))
        studio.TapOn(std::string(SimulatedAdNetwork::kOverlayName) + "/Close");
    studio.Seconds(1);
}

TEST(Unlocking, AnAdvertThatPaysUnlocksThePiece) {
    StudioScreen studio("always");
    OpenCoats(studio);
    // Makes sure the coat starts out locked behind an advert; otherwise the checks after the video
    // would prove nothing.
    ASSERT_TRUE(BadgeShown(studio, kAdvertCoat, "AD"));
    WatchAdvertFor(studio, kAdvertCoat);
    EXPECT_TRUE(studio.catalogue().CheckIfOutfitIsUnlocked("Coat", kAdvertCoat));
    EXPECT_TRUE(studio.Icon(kAdvertCoat)->isUnlocked);
    EXPECT_FALSE(BadgeShown(studio, kAdvertCoat, "AD"));
    EXPECT_FALSE(Shown(studio, kAdWindow));
}

// "You got a new piece!" shows for a moment after a purchase or a paid advert, never after a
// failed one, and takes no taps.
TEST(Unlocking, ANewPieceIsAnnouncedForAMoment) {
    constexpr const char* kNotice = "Canvas/UI/NewPieceNotice";
    struct Case {
        const char* ads;
        bool byAdvert;
        bool announced;
    };
    for (const Case c : {Case{"instant", false, true}, Case{"always", true, true}, Case{"never", true, false}}) {
        SCOPED_TRACE(std::string(c.ads) + (c.byAdvert ? " advert" : " coins"));
        StudioScreen studio(c.ads);
        OpenCoats(studio);
        ASSERT_FALSE(Shown(studio, kNotice));
        const int id = c.byAdvert ? kAdvertCoat : kPricedCoat;
        if (!c.byAdvert) SetCoins(studio, 40);
        studio.TapIcon(id);
        studio.Seconds(1);
        studio.TapOn(std::string(c.byAdvert ? kAdWindow : kBuyWindow) + "/Logic/Yes");
        // Frame by frame through the video (closed once its countdown is over) and a second more.
        // The notice never hides under the advert: it shows once the advert is closed.
        bool shown = false, shownUnderAdvert = false;
        for (int frame = 0; frame < 9 * 30 && !shown; ++frame) {
            studio.Frames(1);
            shown = Shown(studio, kNotice);
            const SceneObject* advert = studio.app().Find(SimulatedAdNetwork::kOverlayName);
            if (shown && advert && advert->activeInHierarchy()) shownUnderAdvert = true;
            if (frame == 7 * 30 && studio.app().Find(SimulatedAdNetwork::kOverlayName))
                studio.TapOn(std::string(SimulatedAdNetwork::kOverlayName) + "/Close");
        }
        EXPECT_EQ(shown, c.announced);
        EXPECT_FALSE(shownUnderAdvert);
        if (!c.announced) continue;
        EXPECT_EQ(studio.Object(std::string(kNotice) + "/Text").GetComponent<Text>()->text, "You got a new piece!");
        studio.Seconds(2.5);
        EXPECT_FALSE(Shown(studio, kNotice));
    }
}

// A piece bought or unlocked by an advert goes on at once, and its icon is the one marked worn.
TEST(Unlocking, AnUnlockedPieceIsPutOnAndMarkedWorn) {
    for (const bool byAdvert : {false, true}) {
        SCOPED_TRACE(byAdvert ? "advert" : "coins");
        StudioScreen studio(byAdvert ? "always" : "instant");
        OpenCoats(studio);
        const int id = byAdvert ? kAdvertCoat : kPricedCoat;
        EXPECT_TRUE(BadgeShown(studio, 0, "Worn"));  // no coat: the remove icon
        EXPECT_FALSE(BadgeShown(studio, id, "Worn"));
        if (byAdvert) {
            WatchAdvertFor(studio, id);
        } else {
            SetCoins(studio, 40);
            studio.TapIcon(id);
            studio.Seconds(1);
            studio.TapOn(std::string(kBuyWindow) + "/Logic/Yes");
            studio.Seconds(1);
        }
        EXPECT_EQ(studio.SlotSprite("Coat"), std::to_string(id));
        EXPECT_TRUE(BadgeShown(studio, id, "Worn"));
        EXPECT_FALSE(BadgeShown(studio, 0, "Worn"));
        // Another piece tapped moves the mark.
        studio.TapIcon(0);
        studio.Frames(2);
        EXPECT_FALSE(BadgeShown(studio, id, "Worn"));
        EXPECT_TRUE(BadgeShown(studio, 0, "Worn"));
    }
}

TEST(Unlocking, AnAdvertThatFailsLeavesThePieceLocked) {
    StudioScreen studio("never");
    OpenCoats(studio);
    WatchAdvertFor(studio, kAdvertCoat);
    EXPECT_FALSE(studio.catalogue().CheckIfOutfitIsUnlocked("Coat", kAdvertCoat));
    EXPECT_FALSE(studio.Icon(kAdvertCoat)->isUnlocked);
    EXPECT_TRUE(BadgeShown(studio, kAdvertCoat, "AD"));
}

// Two advert pieces tapped one after the other: the confirm unlocks the last one only.
TEST(Unlocking, TheAdvertUnlocksTheLastPieceTapped) {
    StudioScreen studio("instant");
    OpenCoats(studio);
    studio.TapIcon(kAdvertCoat);
    studio.Seconds(1);
    studio.TapOn(std::string(kAdWindow) + "/Logic/No");
    studio.Seconds(1);
    // Coat 4 is another piece behind an advert. The window for the first one was answered with
    // "No", so its number must not linger and be unlocked by the "Yes" that follows.
    studio.TapIcon(4);
    studio.Seconds(1);
    studio.TapOn(std::string(kAdWindow) + "/Logic/Yes");
    studio.Seconds(1);
    EXPECT_TRUE(studio.catalogue().CheckIfOutfitIsUnlocked("Coat", 4));
    EXPECT_FALSE(studio.catalogue().CheckIfOutfitIsUnlocked("Coat", kAdvertCoat));
}

TEST(Unlocking, PurchasesAndCoinsSurviveARestart) {
    StudioScreen studio("instant");
    OpenCoats(studio);
    SetCoins(studio, 75);
    studio.TapIcon(kPricedCoat);
    studio.Seconds(1);
    studio.TapOn(std::string(kBuyWindow) + "/Logic/Yes");
    studio.Seconds(1);
    WatchAdvertFor(studio, kAdvertCoat);
    studio.Seconds(6);  // the next autosave
    studio.Restart();
    // The character was chosen before the restart, so its screen stays away. That is why the coats
    // are opened directly here and not through OpenCoats, which would tap a card.
    EXPECT_FALSE(studio.Object("Canvas/UI/GenderChooseScreen").activeSelf());
    // 75 coins less the coat's 40; the advert piece cost none.
    EXPECT_EQ(studio.wallet().GetCoins(), 35);
    studio.OpenCategory("Coat");
    studio.WaitForList();
    for (int id : {kPricedCoat, kAdvertCoat}) {
        EXPECT_TRUE(studio.Icon(id)->isUnlocked) << id;
        EXPECT_FALSE(BadgeShown(studio, id, "Price") || BadgeShown(studio, id, "AD")) << id;
    }
    EXPECT_EQ(studio.Object("Canvas/UI/CoinPlace/Coins").GetComponent<Text>()->text, "35");
}

}  // namespace
}  // namespace tw::test
