/*
 * Makes the small pieces shared by the care windows: food pictures, amount badges and buttons that
 * hide something. Each helper builds its objects under the given parent and leaves the live part
 * to a component: PackImage for the picture, PantryAmountLabel for the count, LockedScreen for the
 * hiding. They keep pointers to the inventory, picture or object passed in, so those must outlive
 * the pieces.
 */
#include "care/layout/food_pieces.h"

#include "care/inventory.h"
#include "care/pantry_amount_label.h"
#include "care/pantry_table.h"
#include "platform/core/application.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/pack_image.h"
#include "shell/shell_ui_kit.h"
#include "shell/visibility_switches.h"

namespace tw {

Image& FoodPicture(SceneObject& parent, const std::string& name, const PantryGoods& goods, Vec2 at, Vec2 size) {
    SceneObject& object = UiRect(parent, name, at, size);
    // Starts without a sprite; PackImage holds the address to load it from.
    Image& image = AddImage(object, nullptr);
    image.preserveAspect = true;
    image.raycastTarget = false;
    object.AddComponent<PackImage>().address = goods.picture;
    return image;
}

PantryAmountLabel& AmountBadge(SceneObject& parent, Inventory& inventory, std::size_t index, Image* picture, Vec2 at,
                               float diameter) {
    Application& app = parent.app();
    SceneObject& badge = UiRect(parent, "Amount", at, {diameter, diameter});
    // Half the diameter as corner size turns the square panel into a circle: 29 for the default
    // 58, 20 for a recipe's 40.
    AddImage(badge, SlicedPackSprite(app, "UI/PanelLilac.png", {diameter, diameter}, 40, diameter / 2)).raycastTarget =
        false;
    Text& label = MakeLabel(badge, "Text", "0", {0, 2}, {diameter, diameter}, diameter * 0.55f,
                            TextAnchor::MiddleCenter, ShellColours::kInk, FontStyle::Bold);
    label.raycastTarget = false;
    auto& amount = badge.AddComponent<PantryAmountLabel>();
    amount.inventory = &inventory;
    // The index must lie within kPantryItems; the label keeps the item's field name, not its
    // index.
    amount.item = std::string(kPantryItems[index].field);
    amount.label = &label;
    amount.picture = picture;
    return amount;
}

void HideOnClick(Button& button, SceneObject& object) {
    // Added anew on each call, so one button can hide several objects.
    auto& hider = button.object().AddComponent<LockedScreen>();
    hider.objectToHide = &object;
    hider.active = true;
    button.onClick.AddPersistentCall(hider, &LockedScreen::ShowAllUi);
}

}  // namespace tw
