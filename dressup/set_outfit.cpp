#include "dressup/set_outfit.h"

namespace tw {

void SetOutfit::RegisterOperations(OperationRegistry& registry) {
    registry.Add("SetAsDoll", &SetOutfit::SetAsDoll);
    registry.Add("SetAsPet", &SetOutfit::SetAsPet);
}

void SetOutfit::Inspect(Json& state) const { state["isPet"] = isPet; }

void SetOutfit::SetAsDoll() { isPet = false; }

void SetOutfit::SetAsPet() { isPet = true; }

}  // namespace tw
