#pragma once
// The hair and brow swatch window: shown while the hair, back-hair or eyebrows category is
// open; a swatch tints the matching slots of the character shown.
#include <string>
#include <vector>

#include "platform/core/runtime.h"

namespace tw {

class Image;
class SetOutfit;
class Toggle;
struct onCategoryChangeEvent;

class Colors : public ComponentOf<Colors> {
public:
    static constexpr const char* kTypeName = "Colors";

    static void RegisterOperations(OperationRegistry& registry) { registry.Add("SetHairColor", &Colors::SetHairColor); }
    void OnEnable() override;
    void Start() override;
    void Fields(FieldVisitor& f) override;

    void GetTheCateogry_Event(Component* sender, const onCategoryChangeEvent& e);
    // Bound to every hair swatch: the colour is the tint of the swatch just pressed.
    void SetHairColor();

    Ref<SetOutfit> setOutfit;
    Ref<Image> sprite;
    std::vector<Ref<Image>> dollHair, babyDollHair;
    Ref<Toggle> enableAllHair;
    Ref<SceneObject> colorsWindow;
    std::string currentCategory;

private:
    void TintListedIcons(Color colour);
};

}  // namespace tw
