#pragma once
// One saved character in the list: it draws the character in miniature, puts it back on the
// dress-up character when tapped (in the scene editor: places it in the scene), and carries
// the delete and update buttons.
#include <string>

#include "platform/core/runtime.h"
#include "studio/preset_look.h"

namespace tw {

class Button;
class SavePresets;
class SetOutfit;
class SetPresetOutfit;

class PresetCard : public ComponentOf<PresetCard> {
public:
    static constexpr const char* kTypeName = "PresetCard";

    static void RegisterOperations(OperationRegistry& registry);
    void Awake() override;
    void Fields(FieldVisitor& f) override;

    void ChangeBabyBody();

    // --- fields, in order --------------------------------------------------------------
    Ref<SetOutfit> setOutfit;
    Ref<SavePresets> savePresets;
    Ref<SetPresetOutfit> setPresetOutfit;
    Ref<SceneObject> thisBody, choosenBody, newInstantiation;
    Ref<Button> exclude, updatePreset;
    int presetId = 0;
    PresetLook dollLook;  // BackHair ... Tail
    PresetLook petLook;   // BabyBackHair ... BabyTail
    std::string LocalBrownColor, LocalHairColor, LocalBackHairColor;
    std::string dollBodyIds, petBodyIds;

private:
    bool ShownIsPet() const;
    void PlaceInScene(bool pet);
};

}  // namespace tw
