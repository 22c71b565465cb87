#pragma once
// Draws a saved character's outfit string into a body: the dress-up body itself, the copy in
// a card, or the copy in a placed character.
#include <string>

#include "platform/core/runtime.h"

namespace tw {

class Image;
class SetOutfit;

class SetPresetOutfit : public ComponentOf<SetPresetOutfit> {
public:
    static constexpr const char* kTypeName = "SetPresetOutfit";
    static constexpr const char* kDollBody = "BodyControllerDoll";
    static constexpr const char* kPetBody = "BodyControllerBabyDoll";

    void Fields(FieldVisitor& f) override;

    // Draws the pet string when `isPet`, else the doll string, into the body inside
    // `wichBodyLocal`. A string that is not a whole outfit draws nothing.
    void SetOutfits(SceneObject* wichBodyLocal, const std::string& dollBodyIds, const std::string& petBodyIds, bool isPet);
    // The slot image at `piece`, a child path inside the body of `wichBody`; null without one.
    Image* GetTransformImage(const std::string& piece) const;
    std::string GetDefaultOutfitPath(const std::string& piece) const;

    Ref<SetOutfit> setOutfit;
    Ref<SceneObject> wichBody;
    bool isPetLocally = false;
};

}  // namespace tw
