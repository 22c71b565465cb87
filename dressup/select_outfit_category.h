#pragma once
// A category button: opens its doll category, its pet category or its prop kind, whichever
// fits the character shown.
#include "catalogue/clothing_categories.h"
#include "dressup/set_outfit.h"

namespace tw {

class SelectOutfitCategory : public ComponentOf<SelectOutfitCategory> {
public:
    static constexpr const char* kTypeName = "SelectOutfitCategory";

    static void RegisterOperations(OperationRegistry& registry) {
        registry.Add("CallCategory", &SelectOutfitCategory::CallCategory);
    }
    void Start() override;
    void Fields(FieldVisitor& f) override;
    void CallCategory();

    DollClotheParts dollClotheParts = DollClotheParts::NONE;
    DollClotheParts babyParts = DollClotheParts::NONE;
    SetOutfit::DraggableTypes draggableTypes = SetOutfit::DraggableTypes::NONE;
    Ref<SetOutfit> setOutfit;
};

}  // namespace tw
