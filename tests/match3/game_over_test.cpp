// The end of a game in the real "Care" scene: the 60th costly swap, the panel's score, best
// score and birdlets, the wallet, doubling by advert, playing again, closing and the back key.
#include <gtest/gtest.h>

#include <limits>

#include "carestate/baby_wallet.h"
#include "match3/instantiate_minigame.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/pointer_gestures.h"
#include "support/match3_fixture.h"

namespace tw::test {
namespace {

// Spends every move but the last on a swap that forms no line, back and forth.
void SpendAllButOneMove(Match3Game& m) {
    m.LayOutWithoutLines();
    // With 60 starting moves this makes 59 swaps of the same two tiles, leaving one move. Neither
    // arrangement of the two forms a line, so the score doesn't change along the way.
    for (int move = 0; move < GUIManager::kStartMoves - 1; ++move) m.Swap(0, 0, 1, 0);
    m.Settle();
    // An ASSERT in a helper ends only the helper; the calling test would go on after a failure
    // here.
    ASSERT_EQ(m.gui().moveCounter, 1);
    ASSERT_FALSE(m.gui().gameOverPanel->activeSelf());
}

TEST(Match3GameOver, TheSixtiethCostlySwapEndsTheGameAndPaysAFifthOfTheScore) {
    Match3Game m;
    SpendAllButOneMove(m);
    // Read before the game ends, so the test doesn't depend on how much money a new player starts
    // with.
    const int wallet = BabyWalletOf(m.game.app()).money;
    m.gui().SetScore(100);
    m.Swap(0, 0, 1, 0);
    // The counter drops at once with the swap, while the panel is looked for only after the board
    // has settled.
    EXPECT_EQ(m.gui().moveCounter, 0);
    EXPECT_EQ(m.Label("TopBar/MoveCounter"), "0");
    m.Settle();
    ASSERT_TRUE(m.gui().gameOverPanel->activeInHierarchy());
    EXPECT_EQ(m.Label("GameOverPanel/Birdlets"), "Birdlets: 20");
    EXPECT_EQ(m.Label("GameOverPanel/YourScore"), "100");
    EXPECT_EQ(m.Label("GameOverPanel/HighScore"), "New Best: 100");
    EXPECT_EQ(m.game.app().prefs().GetInt("HighScore"), 100);
    EXPECT_EQ(BabyWalletOf(m.game.app()).money, wallet + 20);
    EXPECT_EQ(m.game.Object(std::string(Match3Game::kRoot) + "/Board").childCount(), 0) << "the tiles are gone";
    // Both ways into the end of the game are tried again, a counter at or below zero and a direct
    // call; neither may pay the 20 a second time.
    m.gui().SetMoveCounter(-1);  // a swap landing late
    m.gui().GameOver();
    m.Settle();
    EXPECT_EQ(BabyWalletOf(m.game.app()).money, wallet + 20) << "paid once";
}

// `stored` is the best score saved before the game and `kept` the one saved after it.
struct BestCase {
    int stored, score;
    const char* shown;
    int kept;
};

// A score equal to the best is not a new best, so 100 against 100 shows "Best: 100", and a first
// game of 0 points is no record either.
TEST(Match3GameOver, TheBestScoreIsNewOnlyWhenBeaten) {
    const BestCase cases[] = {
        {100, 100, "Best: 100", 100},
        {100, 45, "Best: 100", 100},
        {100, 120, "New Best: 120", 120},
        {0, 0, "Best: 0", 0},
    };
    for (const BestCase& c : cases) {
        Match3Game m;
        m.game.app().prefs().SetInt("HighScore", c.stored);
        m.gui().SetScore(c.score);
        // Setting the counter to zero ends the game without a swap, so the saved best and the
        // score have to be in place before this line.
        m.gui().SetMoveCounter(0);
        m.Settle();
        EXPECT_EQ(m.Label("GameOverPanel/HighScore"), c.shown) << c.stored << " / " << c.score;
        EXPECT_EQ(m.game.app().prefs().GetInt("HighScore"), c.kept);
        // Whole birdlets, a fifth of the score: 45 pays 9 and 120 pays 24.
        EXPECT_EQ(m.Label("GameOverPanel/Birdlets"), "Birdlets: " + std::to_string(c.score / 5));
    }
}

TEST(Match3GameOver, GameOverWaitsForTheBoardToSettle) {
    Match3Game m;
    m.LayOutWithoutLines();
    m.TileAt(0, 0).render->sprite = m.Spare();
    m.TileAt(1, 0).render->sprite = m.Spare();
    m.TileAt(2, 1).render->sprite = m.Spare();
    m.gui().SetMoveCounter(1);
    m.TapTile(2, 0);
    // The picture from (2, 1) drops to (2, 0) and completes (0..2, 0) just as the counter reaches
    // 0. Were the game closed at once, the 15 points would be missing and the panel would show 0
    // birdlets instead of 15 / 5 = 3.
    m.TileAt(2, 1).Tap();  // the last move lines up three
    ASSERT_TRUE(m.board().IsShifting());
    m.Settle();
    EXPECT_TRUE(m.gui().gameOverPanel->activeInHierarchy());
    EXPECT_EQ(m.gui().score, 15) << "the last line counts";
    EXPECT_EQ(m.Label("GameOverPanel/Birdlets"), "Birdlets: 3");
}

TEST(Match3GameOver, AScoreAndAWalletAtTheTopStayThere) {
    constexpr int kTop = std::numeric_limits<int>::max();
    Match3Game m;
    m.LayOutWithoutLines();
    m.TileAt(0, 0).render->sprite = m.Spare();
    m.TileAt(1, 0).render->sprite = m.Spare();
    m.TileAt(2, 1).render->sprite = m.Spare();
    // The line of three adds 15 where only 7 still fit, and the payout is far more than the 3 left
    // in the wallet. Both sums have to stop at the largest int, since signed overflow is
    // undefined.
    m.gui().SetScore(kTop - 7);
    BabyWalletOf(m.game.app()).money = kTop - 3;
    m.gui().SetMoveCounter(1);
    m.TapTile(2, 0);
    m.TileAt(2, 1).Tap();
    m.Settle();
    EXPECT_EQ(m.gui().score, kTop);
    EXPECT_EQ(BabyWalletOf(m.game.app()).money, kTop);
}

TEST(Match3GameOver, AnAdvertDoublesTheBirdletsOnce) {
    Match3Game m;
    const int wallet = BabyWalletOf(m.game.app()).money;
    // 50 points pay 10 birdlets when the game ends and the advert adds another 10, which makes the
    // 20 over the wallet read above.
    m.gui().SetScore(50);
    m.gui().SetMoveCounter(0);
    m.Settle();
    const std::string button = std::string(Match3Game::kRoot) + "/GameOverPanel/DoubleRewardButton";
    ASSERT_TRUE(m.game.Object(button).activeInHierarchy());
    m.TapOn(button);
    m.game.StepSeconds(8);
    // The close button is tapped only if the advert's overlay is still there after the wait.
    if (m.game.app().Find("AdvertOverlay/Close")) m.TapOn("AdvertOverlay/Close");
    m.game.StepSeconds(0.5);
    EXPECT_EQ(BabyWalletOf(m.game.app()).money, wallet + 20);
    EXPECT_EQ(m.Label("GameOverPanel/Birdlets"), "Birdlets: 20");
    EXPECT_FALSE(m.game.Object(button).activeSelf());
    // Called directly, past the hidden button, so the rule of one doubling a game must hold in
    // DoubleReward itself.
    m.gui().DoubleReward();
    m.game.StepSeconds(8);
    if (m.game.app().Find("AdvertOverlay/Close")) m.TapOn("AdvertOverlay/Close");
    m.game.StepSeconds(0.5);
    EXPECT_EQ(BabyWalletOf(m.game.app()).money, wallet + 20) << "once a game";
}

TEST(Match3GameOver, PlayAgainOpensAFreshGameAndCloseGoesBackToTheBabyWithItsMusic) {
    Match3Game m;
    m.gui().SetScore(30);
    m.gui().SetMoveCounter(0);
    m.Settle();
    m.TapOn(std::string(Match3Game::kRoot) + "/GameOverPanel/PlayAgainButton");
    m.game.app().StepFrames(3);
    // Exactly one left means that the finished game was removed, not merely covered by the new
    // one.
    ASSERT_EQ(m.game.Object("Canvas").GetComponentsInChildren<GUIManager>().size(), 1u);
    EXPECT_EQ(m.gui().score, 0);
    EXPECT_EQ(m.gui().moveCounter, 60);
    EXPECT_FALSE(m.gui().gameOverPanel->activeSelf());
    EXPECT_EQ(m.board().tiles.size(), 64u);

    // The music belongs to the scene's EventHandler and not to the minigame, so this reference
    // stays good after the game is closed.
    AudioSource& music = *m.game.Object("EventHandler").GetComponent<AudioSource>();
    EXPECT_FALSE(music.isPlaying()) << "the game pauses the music";
    m.TapOn(std::string(Match3Game::kRoot) + "/CloseButton");
    m.game.app().StepFrames(2);
    EXPECT_EQ(m.game.app().Find(Match3Game::kRoot), nullptr);
    EXPECT_TRUE(music.isPlaying());
    // Opening twice in one frame still makes one game.
    auto* opener = m.game.Object("Canvas/UI/Match3Button").GetComponent<InstantiateMinigame>();
    opener->DecideToInstantiate();
    opener->DecideToInstantiate();
    // The count is taken after two frames, so a second game that appears late would be seen too.
    m.game.app().StepFrames(2);
    EXPECT_EQ(m.game.Object("Canvas").GetComponentsInChildren<BoardManager>().size(), 1u);
}

TEST(Match3GameOver, TheBackKeyLandsOnTheStartScreen) {
    Match3Game m;
    PressBack(m.game.app());
    // Time for the scene to change: the back key leaves the "Care" scene altogether and doesn't
    // just close the minigame.
    m.game.StepSeconds(2);
    EXPECT_EQ(m.game.app().currentScene(), "Menu");
    EXPECT_NE(m.game.app().Find("Canvas/UI/StudioButton"), nullptr);
}

}  // namespace
}  // namespace tw::test
