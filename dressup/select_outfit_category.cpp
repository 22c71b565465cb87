/*
 * Translates a button's settings into the text that SetOutfit::InstantiateCategory takes.
 * CallCategory reads isPet at the moment of the tap, so one button can serve both characters,
 * while a prop kind opens for either.
 */
#include "dressup/select_outfit_category.h"
#include "gamefiles/scene_paths.h"

#include <array>

namespace tw {

namespace {

constexpr std::array<std::string_view, 6> kDraggableTypeNames = {"NONE",           "Food",          "Furniture",
                                                                 "SmallFurniture", "SpeechBalloon", "DraggableShape"};

// The table must keep the enum's order, since the value is the index: Furniture is 2 and gives
// "Furniture". A value past the end gives an empty name.
std::string_view DraggableTypeName(SetOutfit::DraggableTypes kind) {
    const auto index = static_cast<std::size_t>(kind);
    return index < kDraggableTypeNames.size() ? kDraggableTypeNames[index] : std::string_view{};
}

}  // namespace

void SelectOutfitCategory::Start() {
    if (SceneObject* handler = app().Find(ScenePaths::kTamagoHandler)) setOutfit = handler->GetComponent<SetOutfit>();
}

void SelectOutfitCategory::Fields(FieldVisitor& f) {
    f.Computed("dollClotheParts", DollClothePartName(dollClotheParts));
    f.Computed("babyParts", DollClothePartName(babyParts));
    f.Computed("draggableTypes", DraggableTypeName(draggableTypes));
    f("setOutfit", setOutfit);
}

void SelectOutfitCategory::CallCategory() {
    if (!setOutfit) return;
    if (dollClotheParts != DollClotheParts::NONE && !setOutfit->isPet)
        setOutfit->InstantiateCategory(std::string(DollClothePartName(dollClotheParts)));
    if (babyParts != DollClotheParts::NONE && setOutfit->isPet)
        setOutfit->InstantiateCategory(std::string(DollClothePartName(babyParts)));
    // Tested apart from the two above, so a button may make two calls. Food is sent as
    // "Draggable,Food".
    if (draggableTypes != SetOutfit::DraggableTypes::NONE)
        setOutfit->InstantiateCategory("Draggable," + std::string(DraggableTypeName(draggableTypes)));
}

}  // namespace tw
