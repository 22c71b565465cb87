// The pet's 20 categories at "Assets/Clothes/BabyDoll/".
#include "piece_jobs.h"

namespace artgen {

// Each row expands to jobs numbered from 1 to its count: Tail gives
// "Assets/Clothes/BabyDoll/Tail/1.png" to "25.png", drawn with the key "pet/Tail".
void AddPetPieces(WorkList& list) {
    // The name goes into the folder, the icon folder, the sheet title and the drawer's key, so
    // renaming a row changes more than a label. Lowering a count drops the highest numbers.
    static constexpr PieceCategory kCategories[] = {
        {"BackHair", 12, DrawBackHair}, {"Blush", 10, DrawBlush},
        {"Body", 10, DrawBody},         {"Coat", 96, DrawCoat},
        {"Eyes", 67, DrawEyes},         {"Eyebrows", 12, DrawEyebrows},
        {"FaceProp", 12, DrawFaceProp}, {"FullOutfit", 39, DrawFullOutfit},
        {"Glasses", 10, DrawGlasses},   {"Hair", 66, DrawHair},
        {"Head", 10, DrawHead},         {"Mouth", 16, DrawMouth},
        {"Neck", 12, DrawNeck},         {"Outfit", 15, DrawOutfit},
        {"Pants", 12, DrawPants},       {"PropHair", 49, DrawPropHair},
        {"Shirt", 44, DrawShirt},       {"Shoes", 49, DrawShoes},
        {"Socks", 12, DrawSocks},       {"Tail", 25, DrawTail},
    };
    for (const PieceCategory& category : kCategories)
        AddPieceJobs(list, "Assets/Clothes/BabyDoll/", "Pet", "pet", PetFigure(), category);
}

}  // namespace artgen
