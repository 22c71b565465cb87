#pragma once
// The reset button: an interstitial advert, then the shown character back in its default
// pieces with the default hair colour.
#include "platform/core/runtime.h"

namespace tw {

class SetOutfit;

class Reset : public ComponentOf<Reset> {
public:
    static constexpr const char* kTypeName = "Reset";
    static void RegisterOperations(OperationRegistry& registry) {
        registry.Add("resetAllClothes", &Reset::resetAllClothes);
    }
    void Fields(FieldVisitor& f) override;
    void resetAllClothes();

    Ref<SceneObject> decosPlace;  // may be empty
    Ref<SetOutfit> setOutfit;
};

}  // namespace tw
