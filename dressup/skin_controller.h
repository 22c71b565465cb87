#pragma once
// The skin-tone palette: one entry per built-in tone icon; tapping one gives the shown
// character the head and body of that tone.
#include <vector>

#include "platform/core/runtime.h"
#include "platform/render/sprite.h"

namespace tw {

class Image;
class SetOutfit;

class Skincontroller : public ComponentOf<Skincontroller> {
public:
    static constexpr const char* kTypeName = "Skincontroller";
    static constexpr const char* kToneFolder = "Icones/SknIcon";

    static void RegisterOperations(OperationRegistry& registry) {
        registry.Add("SetSkinTone", &Skincontroller::SetSkinTone);
    }
    void Start() override;
    void Fields(FieldVisitor& f) override;
    // Head and body number `tone` for the character shown (a head always brings its body).
    void SetSkinTone(int tone);

    Ref<SceneObject> panelcontrol;
    Ref<Image> templatecontrol;
    std::vector<SpritePtr> skintone;
    Ref<SetOutfit> setOutfit;
};

}  // namespace tw
