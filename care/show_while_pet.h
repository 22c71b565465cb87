#pragma once
// In the studio: shows its first child while the pet is being dressed (the way to the pet's
// care mode), hides it while the doll is.
#include "platform/core/runtime.h"

namespace tw {

class SetOutfit;

class ShowWhilePet : public ComponentOf<ShowWhilePet> {
public:
    static constexpr const char* kTypeName = "ShowWhilePet";
    void Update() override;
    void Fields(FieldVisitor& f) override { f("setOutfit", setOutfit); }

    Ref<SetOutfit> setOutfit;
};

}  // namespace tw
