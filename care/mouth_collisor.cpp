/*
 * Feeds the baby through trigger callbacks: a dish staying over the mouth opens it, and letting go
 * there either feeds the baby or sends the dish back. The flags open_ and ate_ carry the state of
 * one visit from OnTriggerStay2D to OnTriggerExit2D. Both outcomes end in Face, which shows an
 * expression for a second, restores the look held in CareState and clears isFoodTime.
 */
#include "care/mouth_collisor.h"

#include "care/anima_baby_dialogue.h"
#include "care/consume_food.h"
#include "care/drag_tools.h"
#include "care/set_outfit_on_load.h"
#include "care/tamago.h"
#include "carestate/care_state.h"
#include "platform/input/input.h"
#include "platform/physics2d/collider2d.h"

namespace tw {

void MouthCollisor::Fields(FieldVisitor& f) {
    f("setOutfitOnLoad", setOutfitOnLoad);
    f("dialogue", dialogue);
    f("fullLine", fullLine);
    f.Hidden(soap);
    f.Hidden(shower);
    f("isFoodTime", isFoodTime);
}

void MouthCollisor::ShowMouth(int mouth) {
    if (setOutfitOnLoad) setOutfitOnLoad->LoadMouthImage(std::to_string(mouth), 0);
}

// Only a dish opens the mouth: the body's own trigger, the soap or the shower lie over it too.
void MouthCollisor::OnTriggerStay2D(Collider2D& other) {
    auto* dish = other.GetComponent<ConsumeFood>();
    if (!dish) return;
    isFoodTime = true;
    // The stay callback repeats while the dish is there; the flag loads the open mouth once per
    // visit.
    if (!open_) {
        open_ = true;
        ShowMouth(17);
    }
    if ((soap && soap->isSoapDragging) || (shower && shower->isChuveiroDragging) ||
        !app().State<Input>().GetMouseButtonUp(0))
        return;
    // Hunger 98.5 still eats, 99 is refused. A refusal leaves ate_ false, so the dish's exit then
    // brings the sad face.
    if (dish->tamago && dish->tamago->hunger >= kFull) {
        if (dialogue) dialogue->Say(fullLine);
        dish->GiveBack();
        return;
    }
    // Set before Consume, so that the exit caused by the dish's removal already finds it.
    ate_ = true;
    dish->Consume();
    dish->object().SetWorldPosition(object().WorldPosition());
    StartTask(HappyFace());
}

void MouthCollisor::OnTriggerExit2D(Collider2D& other) {
    if (!other.GetComponent<ConsumeFood>()) return;
    open_ = false;
    // The eaten dish leaves the mouth too (it is destroyed): no reason to be sad.
    if (ate_) {
        ate_ = false;
        return;
    }
    StartTask(SadFace());
}

Task MouthCollisor::HappyFace() { return Face(37, 62, 18); }
Task MouthCollisor::SadFace() { return Face(19, 83, 16); }

Task MouthCollisor::Face(int mouth, int eyes, int brows) {
    if (setOutfitOnLoad) {
        setOutfitOnLoad->LoadMouthImage(std::to_string(mouth), 0);
        setOutfitOnLoad->LoadEyesImage(std::to_string(eyes), 0);
        setOutfitOnLoad->LoadBrownImage(std::to_string(brows), 0);
    }
    co_await WaitRealSeconds(kFaceSeconds);
    // Read after the wait, so a look changed during that second is the one restored.
    const CareState& shared = CareStateOf(app());
    if (setOutfitOnLoad) {
        setOutfitOnLoad->LoadMouthImage(std::to_string(shared.MouthID), 0);
        setOutfitOnLoad->LoadEyesImage(std::to_string(shared.EyesID), 0);
        setOutfitOnLoad->LoadBrownImage(std::to_string(shared.BrownID), 0);
    }
    isFoodTime = false;
}

}  // namespace tw
