#pragma once
// The rows panel of the wheel screen: the free spins, the countdown to the next one, the
// machine that plays when the spins change, and the advert button for an extra spin.
#include <string>

#include "platform/core/runtime.h"

namespace tw {

class Animator;
class Button;
class GachaGiveMoreRowsAD;
class OutfitsHandler;
class PlayerCharacter;
class Text;

class RowGacha : public ComponentOf<RowGacha> {
public:
    static constexpr const char* kTypeName = "RowGacha";
    static void RegisterOperations(OperationRegistry& registry);
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Fields(FieldVisitor& f) override;

    void Row();
    void WatchADToGetMoreRows();
    // "HH:MM:SS" of a span of seconds, whole days left out (24 hours reads 00:00:00).
    static std::string CountdownText(float seconds);

    Ref<PlayerCharacter> playerCharacter;
    Ref<OutfitsHandler> outfitsHandler;
    Ref<GachaGiveMoreRowsAD> gachaGiveMoreRowsAD;
    Ref<Animator> animator;
    Ref<Text> rowAmmount_Text;
    Ref<Text> timeLeft_Text;
    Ref<Button> rewardButton;
    Ref<SceneObject> sawEnoughAdsUI;
    Ref<SceneObject> dontHaveMoreRowsUI;
    Ref<Button> rowGachaButton;

private:
    Subscription rowsChanged_;
    int rewardListener_ = 0;
};

}  // namespace tw
