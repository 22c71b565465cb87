#pragma once
// The dress-up screen. For now it only knows which character is shown; the catalogue's
// questions without a kind argument follow it. The screen itself comes later.
#include "platform/core/runtime.h"

namespace tw {

class SetOutfit : public ComponentOf<SetOutfit> {
public:
    static constexpr const char* kTypeName = "SetOutfit";

    enum class DraggableTypes { NONE = 0, Food = 1, Furniture = 2, SmallFurniture = 3, SpeechBalloon = 4, DraggableShape = 5 };

    static void RegisterOperations(OperationRegistry& registry);
    void Inspect(Json& state) const override;

    void SetAsDoll();
    void SetAsPet();

    bool isPet = false;  // false while the doll is shown, true while the pet is shown
};

}  // namespace tw
