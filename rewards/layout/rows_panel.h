#pragma once
// The rows panel under the wheel: the capsule machine whose ball drops when the free spins
// change, the free spins, the countdown to the next one, and the advert button for more.
namespace tw {

class Button;
class GachaGiveMoreRowsAD;
class OutfitsHandler;
class PlayerCharacter;
class RowGacha;
class SceneObject;

struct RowsPanelParts {
    PlayerCharacter* playerCharacter = nullptr;
    OutfitsHandler* outfitsHandler = nullptr;
    GachaGiveMoreRowsAD* gachaGiveMoreRowsAD = nullptr;
    Button* rowGachaButton = nullptr;
    RowGacha* rowsPanel = nullptr;  // out: the panel's component (its notices are set after)
};

// "RowsPanel" under `panel`.
void BuildRowsPanel(SceneObject& panel, RowsPanelParts& parts);

}  // namespace tw
