#pragma once
#include <string>
#include <vector>

#include "figure.h"
#include "pieces.h"
#include "work_list.h"

namespace artgen {

// One category of numbered pieces of a character kind.
struct PieceCategory {
    const char* name;  // the category, as in the address
    int count;         // pieces 1..count
    PieceDrawer draw;
};

// Adds the pieces and their icons: "<folder><category>/<n>.png" and
// "<folder>Icons/<category>/<n>.png", on the sheet "<sheetPrefix> <category>".
void AddPieceJobs(WorkList& list, const std::string& folder, const std::string& sheetPrefix, const char* keyPrefix,
                  const Figure& figure, const PieceCategory& category, const std::vector<int>& extraNumbers = {});

}  // namespace artgen
