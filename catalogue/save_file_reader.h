#pragma once
// Reads the text of a save file into the save record.
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/save_record.h"

namespace tw {

// The JSON record, with list texts whose numbers are integers; nullopt with the reason for
// anything else (not JSON, not an object, a member of the wrong type). Never throws.
std::optional<Save> ParseSaveFile(std::string_view text, std::string* problem);

}  // namespace tw
