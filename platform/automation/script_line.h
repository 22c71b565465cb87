#pragma once
// Splits a driver script line into words; "double quotes" keep spaces, \" and \\ escape.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// nullopt when a quote is left open.
std::optional<std::vector<std::string>> SplitScriptLine(std::string_view line);

}  // namespace tw
