/*
 * Turns one category of numbered pieces into picture jobs on the work list. Nothing is drawn here:
 * each job gets a callback that calls the category's drawer later, with the figure, the key and
 * the piece number.
 */
#include "piece_jobs.h"

#include "catalogue/clothe_parts.h"
#include "sprite_jobs.h"

namespace artgen {

void AddPieceJobs(WorkList& list, const std::string& folder, const std::string& sheetPrefix, const char* keyPrefix,
                  const Figure& figure, const PieceCategory& category, const std::vector<int>& extraNumbers) {
    std::vector<int> numbers;
    for (int n = 1; n <= category.count; ++n) numbers.push_back(n);
    // Extras follow the regular run: count 3 with {7} gives 1, 2, 3, 7. A number listed twice gets
    // two jobs.
    numbers.insert(numbers.end(), extraNumbers.begin(), extraNumbers.end());
    const std::string key = std::string(keyPrefix) + "/" + category.name;
    for (int n : numbers) {
        PictureJob job =
            NumberedPicture(folder + category.name + "/", folder + "Icons/" + category.name + "/", n,
                            sheetPrefix + " " + category.name, figure.width, figure.height, IconStyle::Crop);
        const tw::ClotheCategory* row = tw::FindClotheCategory(category.name);
        // A category without a catalogue row is left untinted.
        job.tintOnSheet = row && row->tinted;
        const PieceDrawer draw = category.draw;
        // The callback keeps this address, not a copy, so the figure must outlive the jobs.
        const Figure* f = &figure;
        job.draw = [draw, f, key, n](cairo_t* cr) { draw(cr, *f, key, n); };
        list.pictures.push_back(std::move(job));
    }
}

}  // namespace artgen
