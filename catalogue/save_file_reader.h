#pragma once
// Reads the text of a save file into the save record, keeping what it can: a member of the
// wrong type is dropped, a count out of its range is brought to the nearest valid value, and
// list entries that do not fit are left out (see save_list_repair.h). Each such repair is
// named, so that the file can be kept before it is written over.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/save_record.h"

namespace tw {

struct SaveFileReading {
    std::optional<Save> save;  // null: not a save at all (see `problem`)
    std::string problem;
    std::vector<std::string> repairs;  // empty when the file read cleanly

    bool clean() const { return save && repairs.empty(); }
};

// Never throws. Not JSON, not an object, or an object with none of the save's members is
// no save.
SaveFileReading ReadSaveFileText(std::string_view text);

// The record only when the file reads cleanly; otherwise nullopt and the first reason.
std::optional<Save> ParseSaveFile(std::string_view text, std::string* problem);

}  // namespace tw
