#pragma once
#include <filesystem>

#include "work_list.h"

namespace artgen {

// Writes the pack's index.json: every address with its file, the labels and
// the resource folders (the format is described in docs/art-pack.md).
bool WriteIndex(const WorkList& list, const std::filesystem::path& file);

}  // namespace artgen
