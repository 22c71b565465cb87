/*
 * Reads one amount from the inventory and shows it as a number and a picture colour, touching the
 * label and picture only when the amount differs from the last one shown.
 */
#include "care/pantry_amount_label.h"

#include "care/inventory.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tw {

void PantryAmountLabel::Fields(FieldVisitor& f) {
    TW_FIELDS(f, inventory, item, label, picture);
    f.Computed("amount", [&] { return Amount(); });
    f.Hidden(shown_);
}

int PantryAmountLabel::Amount() const {
    const int* amount = inventory ? inventory->AmountOfField(item) : nullptr;
    return amount ? *amount : 0;
}

void PantryAmountLabel::Refresh() {
    const int amount = Amount();
    // `shown_` starts at -1, so a first amount of 0 is drawn too.
    if (amount == shown_) return;
    shown_ = amount;
    if (label) label->text = std::to_string(amount);
    if (picture) picture->color = amount > 0 ? Color::White() : kGreyed;
}

}  // namespace tw
