/*
 * Builds the work list by passing one object by reference through the Add functions in turn, so
 * each sees what earlier calls left there. AddPreviews is not called here.
 */
#include "work_list.h"

namespace artgen {

WorkList BuildWorkList() {
    WorkList list;
    AddDollPieces(list);
    AddPetPieces(list);
    AddCareLibrary(list);
    AddProps(list);
    AddBackgrounds(list);
    AddFrames(list);
    AddInterface(list);
    AddInterfaceIcons(list);
    AddCategoryIcons(list);
    AddCareTools(list);
    AddCareScenery(list);
    AddCareFoods(list);
    AddShopkeeper(list);
    AddCareStore(list);
    AddKitchenPanels(list);
    AddMatch3Tiles(list);
    AddSkinToneIcons(list);
    AddSounds(list);
    return list;
}

}  // namespace artgen
