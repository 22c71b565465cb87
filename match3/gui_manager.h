#pragma once
// Score and moves of the running game, and its end: once the moves are spent and the board
// has settled, the panel shows the score, the best score and the birdlets won, which go to
// the baby's wallet; an advert can double them once.
#include <cstdint>
#include <string>

#include "ads/rewarded_advert_request.h"
#include "platform/core/runtime.h"

namespace tw {

class Text;

class GUIManager : public ComponentOf<GUIManager> {
public:
    static constexpr const char* kTypeName = "GUIManager";
    static constexpr int kStartMoves = 60;
    static constexpr int kScorePerBirdlet = 5;
    static constexpr double kGameOverDelay = 0.25;
    static constexpr const char* kHighScoreKey = "HighScore";

    static void RegisterOperations(OperationRegistry& r);
    void Awake() override;
    void Fields(FieldVisitor& f) override;

    std::int32_t Score() const { return score; }
    void SetScore(std::int32_t value);
    std::int32_t MoveCounter() const { return moveCounter; }
    void SetMoveCounter(std::int32_t value);
    void GameOver();
    void DoubleReward();

    Ref<SceneObject> gameOverPanel;
    Ref<Text> yourScoreTxt, highScoreTxt, coinAmmountWonTxt, scoreTxt, moveCounterTxt;
    Ref<SceneObject> doubleRewardButton;
    std::int32_t score = 0;
    std::int32_t moveCounter = kStartMoves;
    Ref<SceneObject> tilesBoard;
    // The panel's captions, in the player's language, set by the scene.
    std::string birdletsPrefix = "Birdlets: ", bestPrefix = "Best: ", newBestPrefix = "New Best: ";
    std::int32_t birdletsWon = 0;

private:
    Task WaitForShifting();
    void ShowBirdlets();
    bool waiting_ = false;
    bool over_ = false;
    bool doubled_ = false;
    RewardedAdvertRequest advert_;
};

}  // namespace tw
