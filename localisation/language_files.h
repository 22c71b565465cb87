#pragma once
// The language files live in the data folder's "localisation" folder, one JSON object of
// key → text per language ("english.json" ...).
#include <optional>
#include <string>
#include <string_view>

namespace tw {

class Application;

// The text of the file named `fileName` in that folder. The name becomes part of a path, so
// only a plain lower-case word with ".json" is taken; a refused name or a missing file is
// logged and answers nullopt.
std::optional<std::string> ReadLanguageFile(Application& app, std::string_view fileName);

}  // namespace tw
