#include "rewards/up_gacha_rows_ui.h"

#include "catalogue/player_character.h"
#include "platform/ui/text.h"

namespace tw {

void UpGachaRowsUI::OnEnable() {
    if (rowsAmmount && playerCharacter) rowsAmmount->text = std::to_string(playerCharacter->gachaRounds);
}

void UpGachaRowsUI::Inspect(Json& state) const {
    state["rowsAmmount"] = InspectRef(rowsAmmount);
    state["playerCharacter"] = InspectRef(playerCharacter);
}

}  // namespace tw
