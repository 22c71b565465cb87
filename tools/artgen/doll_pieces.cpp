// The doll's 20 categories at "Assets/Clothes/Doll/". The counts reach the
// highest number the catalogue, the new-piece table and the defaults name.
#include "catalogue/rate_us_rewards.h"
#include "piece_jobs.h"

namespace artgen {

// Queues the doll's clothing and face pieces by walking a table of category name, piece count and
// drawing function, and passing each row to AddPieceJobs with the doll's figure. The category that
// matches the rate-us reward also gets the reward piece numbers as extras; the others get an empty
// list.
void AddDollPieces(WorkList& list) {
    static constexpr PieceCategory kCategories[] = {
        {"BackHair", 20, DrawBackHair}, {"Blush", 10, DrawBlush},
        {"Body", 10, DrawBody},         {"Coat", 141, DrawCoat},
        {"Eyes", 56, DrawEyes},         {"Eyebrows", 12, DrawEyebrows},
        {"FaceProp", 12, DrawFaceProp}, {"FullOutfit", 62, DrawFullOutfit},
        {"Glasses", 10, DrawGlasses},   {"Hair", 70, DrawHair},
        {"Head", 10, DrawHead},         {"Mouth", 16, DrawMouth},
        {"Neck", 12, DrawNeck},         {"Outfit", 24, DrawOutfit},
        {"Pants", 94, DrawPants},       {"PropHair", 51, DrawPropHair},
        {"Shirt", 70, DrawShirt},       {"Shoes", 64, DrawShoes},
        {"Socks", 12, DrawSocks},       {"Tail", 24, DrawTail},
    };
    for (const PieceCategory& category : kCategories) {
        // Going through string_view compares the characters; two plain char pointers would only
        // compare addresses.
        const bool rewards = std::string_view(category.name) == tw::DollClothePartName(tw::kRateUsRewardCategory);
        const std::vector<int> extra =
            rewards ? std::vector<int>(tw::kRateUsRewardPieces.begin(), tw::kRateUsRewardPieces.end())
                    : std::vector<int>{};
        AddPieceJobs(list, "Assets/Clothes/Doll/", "Doll", "doll", DollFigure(), category, extra);
    }
}

}  // namespace artgen
