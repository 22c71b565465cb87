// The doll's 20 categories at "Assets/Clothes/Doll/". The counts reach the
// highest number the catalogue, the new-piece table and the defaults name.
#include "piece_jobs.h"

namespace artgen {

void AddDollPieces(WorkList& list) {
  static constexpr PieceCategory kCategories[] = {
      {"BackHair", 20, DrawBackHair}, {"Blush", 10, DrawBlush},     {"Body", 10, DrawBody},
      {"Coat", 141, DrawCoat},        {"Eyes", 56, DrawEyes},       {"Eyebrows", 12, DrawEyebrows},
      {"FaceProp", 12, DrawFaceProp}, {"FullOutfit", 62, DrawFullOutfit}, {"Glasses", 10, DrawGlasses},
      {"Hair", 70, DrawHair},         {"Head", 10, DrawHead},       {"Mouth", 16, DrawMouth},
      {"Neck", 12, DrawNeck},         {"Outfit", 24, DrawOutfit},   {"Pants", 94, DrawPants},
      {"PropHair", 51, DrawPropHair}, {"Shirt", 70, DrawShirt},     {"Shoes", 64, DrawShoes},
      {"Socks", 12, DrawSocks},       {"Tail", 24, DrawTail},
  };
  for (const PieceCategory& category : kCategories) {
    // FullOutfit 998 and 999 are the two rate-us rewards.
    const std::vector<int> extra = std::string_view(category.name) == "FullOutfit" ? std::vector<int>{998, 999}
                                                                                    : std::vector<int>{};
    AddPieceJobs(list, "Assets/Clothes/Doll/", "Doll", "doll", DollFigure(), category, extra);
  }
}

}  // namespace artgen
