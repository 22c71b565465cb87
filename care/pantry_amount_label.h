#pragma once
// Shows how many of one pantry item there are, its picture greyed when there are none.
// Fridge tiles, store goods and recipe cards carry one; it follows the amount as it changes.
#include <string>

#include "platform/core/runtime.h"

namespace tw {

class Image;
class Inventory;
class Text;

class PantryAmountLabel : public ComponentOf<PantryAmountLabel> {
public:
    static constexpr const char* kTypeName = "PantryAmountLabel";
    static constexpr Color kGreyed{0.55f, 0.55f, 0.6f, 0.45f};
    void Fields(FieldVisitor& f) override;
    void OnEnable() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

    int Amount() const;  // 0 without an inventory or for an unknown item

    Ref<Inventory> inventory;
    std::string item;  // the amount's field name
    Ref<Text> label;
    Ref<Image> picture;

private:
    void Refresh();
    int shown_ = -1;
};

}  // namespace tw
