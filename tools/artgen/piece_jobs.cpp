#include "piece_jobs.h"

#include "catalogue/clothing_categories.h"
#include "colour.h"
#include "shapes.h"
#include "skin_tones.h"
#include "sprite_jobs.h"

namespace artgen {

namespace {

// A round of the lightest skin tone under the piece, as a face would be.
void SkinBackdrop(cairo_t* cr, int side) {
    Circle(cr, side / 2.0, side / 2.0, side * 0.44);
    SetColour(cr, Mix(SkinTone(1), Hex(0xFFFFFF), 0.2));
    cairo_fill(cr);
}

// Cheeks and pale glasses are lost on a white tile: their icons lie on skin, and a blush shows
// one cheek close up, the other being its mirror.
void ShowOnSkin(PictureJob& job, const Figure& figure, std::string_view category) {
    if (category == "Glasses") job.iconBackdrop = SkinBackdrop;
    if (category != "Blush") return;
    job.iconBackdrop = SkinBackdrop;
    const int x = static_cast<int>(figure.cx + figure.cheekDx), y = static_cast<int>(figure.cheekY);
    const int half = static_cast<int>(figure.headRx * 0.3);
    job.iconCrop = {x - half, y - half, x + half, y + half};
}

}  // namespace

void AddPieceJobs(WorkList& list, const std::string& folder, const std::string& sheetPrefix, const char* keyPrefix,
                  const Figure& figure, const PieceCategory& category, const std::vector<int>& extraNumbers) {
    std::vector<int> numbers;
    for (int n = 1; n <= category.count; ++n) numbers.push_back(n);
    numbers.insert(numbers.end(), extraNumbers.begin(), extraNumbers.end());
    const std::string key = std::string(keyPrefix) + "/" + category.name;
    for (int n : numbers) {
        PictureJob job =
            NumberedPicture(folder + category.name + "/", folder + "Icons/" + category.name + "/", n,
                            sheetPrefix + " " + category.name, figure.width, figure.height, IconStyle::Crop);
        const tw::ClothingCategory* row = tw::FindClothingCategory(category.name);
        job.tintOnSheet = row && row->tinted;
        ShowOnSkin(job, figure, category.name);
        const PieceDrawer draw = category.draw;
        const Figure* f = &figure;
        job.draw = [draw, f, key, n](cairo_t* cr) { draw(cr, *f, key, n); };
        list.pictures.push_back(std::move(job));
    }
}

}  // namespace artgen
