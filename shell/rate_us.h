#pragma once
// The rating prompt: shown after 6 minutes of play and again 10 minutes later, then not
// before the next day, and never again once the player has gone to rate.
#include "platform/core/runtime.h"

namespace tw {

class Button;
class PlayerCharacter;

class RateUs : public ComponentOf<RateUs> {
public:
    static constexpr const char* kTypeName = "RateUs";
    static constexpr const char* kTomorrowKey = "rateUsTomorrow";

    static void RegisterOperations(OperationRegistry& r);
    void Start() override;
    void Update() override;
    void Fields(FieldVisitor& f) override;

    // Opens the store page and remembers that the player went to rate.
    void RateButton();
    void GetRateUSWindow();

    Ref<PlayerCharacter> playerCharacter;
    float timePast = 0;
    float timeForFirstRateUS = 360;
    float timeForSecondRateUS = 600;
    bool isFirstRateUS = true;
    bool isOnlyTomorrow = false;
    Ref<SceneObject> rateUs_UI;
    Ref<Button> goRate;

private:
    void ReadKeys();
    void NewDay();
    void Show();
};

}  // namespace tw
