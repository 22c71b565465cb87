/*
 * Keeps every child active while setOutfit is set and its isPet holds, inactive otherwise.
 */
#include "care/show_while_pet.h"

#include "dressup/set_outfit.h"
#include "platform/core/scene_object.h"

namespace tw {

void ShowWhilePet::Update() {
    const bool pet = setOutfit && setOutfit->isPet;
    for (SceneObject* child : object().children())
        if (child->activeSelf() != pet) child->SetActive(pet);
}

}  // namespace tw
