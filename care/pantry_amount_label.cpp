/*
 * Looks the amount up by field name at each refresh, and touches the text and picture only when it
 * differs from the one last shown.
 */
#include "care/pantry_amount_label.h"

#include "care/inventory.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tw {

void PantryAmountLabel::Fields(FieldVisitor& f) {
    f("inventory", inventory);
    f("item", item);
    f("label", label);
    f("picture", picture);
    f.Computed("amount", [&] { return Amount(); });
}

int PantryAmountLabel::Amount() const {
    const int* amount = inventory ? inventory->AmountOfField(item) : nullptr;
    return amount ? *amount : 0;
}

void PantryAmountLabel::Refresh() {
    const int amount = Amount();
    // shown_ starts at -1, so even an amount of 0 is drawn the first time.
    if (amount == shown_) return;
    shown_ = amount;
    if (label) label->text = std::to_string(amount);
    if (picture) picture->color = amount > 0 ? Color::White() : kGreyed;
}

}  // namespace tw
