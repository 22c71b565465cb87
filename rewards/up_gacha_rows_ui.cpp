/*
 * Writes the player's free spins into a label when enabled; a later change shows at the next
 * enable.
 */
#include "rewards/up_gacha_rows_ui.h"

#include "catalogue/player_character.h"
#include "platform/ui/text.h"

namespace tw {

void UpGachaRowsUI::OnEnable() {
    if (rowsAmmount && playerCharacter) rowsAmmount->text = std::to_string(playerCharacter->gachaRounds);
}

void UpGachaRowsUI::Fields(FieldVisitor& f) {
    TW_FIELDS(f, rowsAmmount, playerCharacter);
}

}  // namespace tw
