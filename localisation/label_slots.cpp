/*
 * Keeps names and labels in two lists joined by position; no method resizes them, so a pointer
 * from Find stays good while the object stays in place.
 */
#include "localisation/label_slots.h"

#include "platform/core/field_visitor.h"
#include "platform/ui/text.h"

namespace tw {

// Only the views are copied, so the characters behind them must outlive this object.
LabelSlots::LabelSlots(std::span<const std::string_view> names)
    : names_(names.begin(), names.end()), labels_(names.size()) {}

Ref<Text>* LabelSlots::Find(std::string_view name) {
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return &labels_[i];
    return nullptr;
}

void LabelSlots::Fields(FieldVisitor& f) {
    for (std::size_t i = 0; i < names_.size(); ++i) f(names_[i], labels_[i]);
}

}  // namespace tw
