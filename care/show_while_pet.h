#pragma once
// In the studio: shows its children while the pet is being dressed (the way to the pet's
// care mode), hides them while the doll is, and in the save-character mode and the scene editor.
#include "platform/core/runtime.h"

namespace tw {

class SetOutfit;

class ShowWhilePet : public ComponentOf<ShowWhilePet> {
public:
    static constexpr const char* kTypeName = "ShowWhilePet";
    void Update() override;
    void Fields(FieldVisitor& f) override { TW_FIELDS(f, setOutfit); }

    Ref<SetOutfit> setOutfit;
};

}  // namespace tw
