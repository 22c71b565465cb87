#pragma once
// Contact sheets: every sheet group of the work list as one PNG grid, for
// looking the pack over at a glance.
#include <filesystem>
#include <optional>
#include <vector>

#include "canvas.h"
#include "work_list.h"

namespace artgen {

// The small picture of one job on its sheet.
Canvas Thumbnail(const Canvas& picture, bool isIcon, int side);

// Writes one sheet per group, in the order the groups first appear. Returns the files written.
std::vector<std::filesystem::path> WriteContactSheets(const WorkList& list,
                                                      const std::vector<std::optional<Canvas>>& thumbnails,
                                                      const std::filesystem::path& folder);

}  // namespace artgen
