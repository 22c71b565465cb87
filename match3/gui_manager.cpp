/*
 * Shows the score and moves, and settles the game when the moves run out. A move counter at zero
 * starts a task that waits for the board to rest, and GameOver then opens the panel, stores the
 * best score, pays the wallet and empties the board. The flags waiting_, over_ and doubled_ let
 * the wait, the settlement and the advert's payment each happen once in this object's life, so a
 * new game needs a new copy of it.
 */
#include "match3/gui_manager.h"

#include "carestate/baby_wallet.h"
#include "match3/board_manager.h"
#include "match3/game_manager.h"
#include "match3/match3_statics.h"
#include "platform/core/saturating.h"
#include "platform/prefs/preferences.h"
#include "platform/ui/text.h"

namespace tw {

void GUIManager::RegisterOperations(OperationRegistry& r) {
    r.Add("SetScore", &GUIManager::SetScore);
    r.Add("SetMoveCounter", &GUIManager::SetMoveCounter);
    r.Add("GameOver", &GUIManager::GameOver);
    r.Add("DoubleReward", &GUIManager::DoubleReward);
}

void GUIManager::Fields(FieldVisitor& f) {
    f("gameOverPanel", gameOverPanel);
    f("yourScoreTxt", yourScoreTxt);
    f("highScoreTxt", highScoreTxt);
    f("coinAmmountWonTxt", coinAmmountWonTxt);
    f("scoreTxt", scoreTxt);
    f("moveCounterTxt", moveCounterTxt);
    f("doubleRewardButton", doubleRewardButton);
    f("score", score);
    f("moveCounter", moveCounter);
    f("tilesBoard", tilesBoard);
    f("birdletsPrefix", birdletsPrefix);
    f("bestPrefix", bestPrefix);
    f("newBestPrefix", newBestPrefix);
    f("birdletsWon", birdletsWon);
}

// Publishes itself in Match3Statics, where tiles look it up to spend a move. The counter restarts
// at kStartMoves whatever the field held.
void GUIManager::Awake() {
    app().State<Match3Statics>().gui = this;
    SetScore(score);
    SetMoveCounter(kStartMoves);
}

void GUIManager::SetScore(std::int32_t value) {
    score = value;
    if (scoreTxt) scoreTxt->SetText(std::to_string(score));
}

void GUIManager::SetMoveCounter(std::int32_t value) {
    moveCounter = value;
    if (moveCounter <= 0) {
        moveCounter = 0;
        // Only the first call ends the game: a swap landing after the last move must not pay again.
        if (!waiting_) {
            waiting_ = true;
            StartTask(WaitForShifting());
        }
    }
    if (moveCounterTxt) moveCounterTxt->SetText(std::to_string(moveCounter));
}

Task GUIManager::WaitForShifting() {
    // A board that is already gone counts as settled, so the task can't wait for ever on a null
    // handle.
    co_await WaitUntil([this] {
        BoardManager* board = app().State<Match3Statics>().board.get();
        return !board || !board->IsShifting();
    });
    co_await WaitSeconds(kGameOverDelay);
    GameOver();
}

void GUIManager::GameOver() {
    if (over_) return;  // paid once a game
    over_ = true;
    if (GameManager* game = app().State<Match3Statics>().game.get()) game->gameOver = true;
    if (gameOverPanel) gameOverPanel->SetActive(true);
    Preferences& prefs = app().prefs();
    const std::string* prefix = &bestPrefix;
    // Only a strictly higher score is a new best; an equal one keeps the plain caption. The store
    // comes before the label below, which reads the value back.
    if (prefs.GetInt(kHighScoreKey, 0) < score) {
        prefs.SetInt(kHighScoreKey, score);
        prefix = &newBestPrefix;
    }
    if (highScoreTxt) highScoreTxt->SetText(*prefix + std::to_string(prefs.GetInt(kHighScoreKey, 0)));
    if (yourScoreTxt) yourScoreTxt->SetText(std::to_string(score));
    // Whole division drops the rest: a score of 23 gives 23 / 5 = 4 birdlets, and a score under 5
    // gives none.
    birdletsWon = score / kScorePerBirdlet;
    ShowBirdlets();
    BabyWalletOf(app()).money = SaturatingAdd(BabyWalletOf(app()).money, birdletsWon);
    if (doubleRewardButton) doubleRewardButton->SetActive(!doubled_ && birdletsWon > 0);
    if (tilesBoard)
        for (SceneObject* child : tilesBoard->children()) app().Destroy(child);
}

void GUIManager::ShowBirdlets() {
    if (coinAmmountWonTxt) coinAmmountWonTxt->SetText(birdletsPrefix + std::to_string(birdletsWon));
}

// Pays the game's birdlets a second time after an advert that paid; once per game.
void GUIManager::DoubleReward() {
    if (doubled_ || birdletsWon <= 0) return;
    advert_.Show(*this, [this](bool reward) {
        // Runs when the advert reports back, not when the button is pressed, so doubled_ is tested
        // again here.
        if (!reward || doubled_) return;
        doubled_ = true;
        // Adds the single amount before doubling it. With 4 won, GameOver paid 4, this pays 4 more
        // and the label then reads 8; doubling first would pay 12 in all.
        BabyWalletOf(app()).money = SaturatingAdd(BabyWalletOf(app()).money, birdletsWon);
        birdletsWon *= 2;
        ShowBirdlets();
        if (doubleRewardButton) doubleRewardButton->SetActive(false);
    });
}

}  // namespace tw
