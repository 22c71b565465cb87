#pragma once
// The prize wheel screen: a spin paid by the free spin or by an advert turns the wheel, the
// won coins are shown in a notice and paid, and every spin is announced to the daily tasks.
#include <cstdint>

#include "platform/core/runtime.h"

namespace tw {

class Button;
class PlayerCharacter;
class PrizeWheel;

struct onWheelSpun {
    bool spin = false;
};

class SpinTheWheel : public ComponentOf<SpinTheWheel> {
public:
    static constexpr const char* kTypeName = "SpinTheWheel";
    static constexpr const char* kWinSuffix = " Lovely Hearts!";

    static void RegisterOperations(OperationRegistry& registry);
    void OnEnable() override;
    void Start() override;
    void Fields(FieldVisitor& f) override;

    // `isAdRow`: an advert paid for this spin, so the free spin is kept.
    void SpinWheel(bool isAdRow);
    void CheckForZeroRows();
    bool WheelTurning() const;

    Ref<Button> spinButton;
    Ref<Button> adRow;
    Ref<PrizeWheel> prizeWheel;
    Ref<SceneObject> wonScreen;
    Ref<PlayerCharacter> playerCharacter;
    Ref<SceneObject> translationHandler;  // the text store's place ("EventHandler/Translation")
    std::int32_t spinRounds = 0;
    Ref<Button> adRewardSpinButton;
    Event<onWheelSpun> onWheelSpunEvent;

private:
    void OnSpinStart(bool isAdRow);
    void OnSpinEnd(int amount);
};

}  // namespace tw
