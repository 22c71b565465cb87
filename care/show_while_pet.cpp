#include "care/show_while_pet.h"

#include "catalogue/game_state_handler.h"
#include "dressup/set_outfit.h"
#include "platform/core/application.h"
#include "platform/core/scene_object.h"

namespace tw {

void ShowWhilePet::Update() {
    // Only on the dressing screen: the other modes put their own tools where it stands.
    const GameStateHandler* state = GameStateHandler::instance(app());
    const bool dressing = !state || state->GetGameState() == GameStateHandler::GameState::Dressing;
    const bool pet = setOutfit && setOutfit->isPet && dressing;
    for (SceneObject* child : object().children())
        if (child->activeSelf() != pet) child->SetActive(pet);
}

}  // namespace tw
