/*
 * Opens and closes the clothes screen and puts chosen pieces on the baby. Opening and closing each
 * run as a task that swaps the objects, triggers the baby's move and sets isDressUpTime. WearPiece
 * works apart from them, changing the shared clothes map and the drawn image together.
 */
#include "care/wardrobe.h"

#include "care/set_outfit_on_load.h"
#include "carestate/care_state.h"
#include "platform/anim/animator.h"
#include "platform/ui/image.h"

namespace tw {

void Wardrobe::Fields(FieldVisitor& f) {
    f("tamago", tamago);
    f("wardrobe", wardrobe);
    f("bedSleepButton", bedSleepButton);
    f("colors1", colors1);
    f("colors2", colors2);
    f("setOutfitOnLoad", setOutfitOnLoad);
    f("isDressUpTime", isDressUpTime);
}

void Wardrobe::EnableWardrobe() {
    if (bedSleepButton) bedSleepButton->SetActive(false);
    StartTask(Open());
}

void Wardrobe::DisableWardrobe() {
    if (bedSleepButton) bedSleepButton->SetActive(true);
    StartTask(Close());
}

Task Wardrobe::Open() {
    if (Animator* animator = tamago ? tamago->GetComponent<Animator>() : nullptr) animator->SetTrigger("MoveBabyAside");
    if (wardrobe) wardrobe->SetActive(true);
    // Set before the wait, so the flag already holds while the baby is still moving.
    isDressUpTime = true;
    co_await WaitSeconds(kMoveSeconds);
}

Task Wardrobe::Close() {
    // Open shows only the wardrobe, but both colour objects are hidden here too, so neither stays
    // up after closing.
    for (const Ref<SceneObject>* object : {&wardrobe, &colors1, &colors2})
        if (*object) (*object)->SetActive(false);
    if (Animator* animator = tamago ? tamago->GetComponent<Animator>() : nullptr) animator->SetTrigger("ReturnBaby");
    isDressUpTime = false;
    co_await WaitSeconds(kMoveSeconds);
}

void Wardrobe::WearPiece(std::string slot, int number) {
    const auto which = CareSlotNamed(slot);
    // An unknown slot name or a missing renderer leaves the clothes map untouched, so nothing is
    // remembered that was not drawn.
    if (!which || !setOutfitOnLoad) return;
    auto& clothes = CareStateOf(app()).clothes;
    if (number <= 0) {
        clothes.erase(slot);
        if (Image* image = setOutfitOnLoad->ImageOf(*which).get()) {
            image->sprite = nullptr;
            // Alpha 0 makes the image itself invisible once its sprite is gone.
            image->color = Color{1, 1, 1, 0};
        }
        return;
    }
    clothes[slot] = number;
    setOutfitOnLoad->Load(*which, std::to_string(number));
}

}  // namespace tw
