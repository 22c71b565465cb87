#pragma once
// The bedroom's wardrobe: opening it moves the baby aside and shows the clothes; a piece
// chosen there is drawn through the baby's renderer and remembered with the baby.
#include <string>

#include "platform/core/runtime.h"

namespace tw {

class SetOutfitOnLoad;

class Wardrobe : public ComponentOf<Wardrobe> {
public:
    static constexpr const char* kTypeName = "Wardrobe";
    static constexpr double kMoveSeconds = 1.0;
    static void RegisterOperations(OperationRegistry& r) {
        r.Add("EnableWardrobe", &Wardrobe::EnableWardrobe);
        r.Add("DisableWardrobe", &Wardrobe::DisableWardrobe);
        r.Add("WearPiece", &Wardrobe::WearPiece);
    }
    void Fields(FieldVisitor& f) override;

    void EnableWardrobe();
    void DisableWardrobe();
    // Puts picture `number` of `slot` ("Hat") on the baby; 0 takes the slot's piece off.
    void WearPiece(std::string slot, int number);

    Ref<SceneObject> tamago, wardrobe, bedSleepButton, colors1, colors2;
    Ref<SetOutfitOnLoad> setOutfitOnLoad;
    bool isDressUpTime = false;  // open: the baby shows no need faces, does not breathe or chatter

private:
    Task Open();
    Task Close();
};

}  // namespace tw
