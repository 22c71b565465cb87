#pragma once
// The clear button of the scene editor: an interstitial advert, then an empty picture with
// no background and no frame.
#include "platform/core/runtime.h"

namespace tw {

class SavePresets;
class SetOutfit;

class ClearPresetScene : public ComponentOf<ClearPresetScene> {
public:
    static constexpr const char* kTypeName = "ClearPresetScene";
    static void RegisterOperations(OperationRegistry& registry) { registry.Add("ClearScene", &ClearPresetScene::ClearScene); }
    void Fields(FieldVisitor& f) override;

    void ClearScene();

    Ref<SetOutfit> setOutfit;
    Ref<SavePresets> savePresets;
};

}  // namespace tw
