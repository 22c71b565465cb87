/*
 * Turns a file name into the text of a language file, checking the name before it becomes part of
 * a path; both kinds of failure are logged and give nullopt.
 */
#include "localisation/language_files.h"

#include <algorithm>

#include "platform/core/application.h"
#include "platform/storage/files.h"

namespace tw {

namespace {

constexpr const char* kFolder = "localisation";
constexpr std::string_view kExtension = ".json";

bool IsPlainFileName(std::string_view name) {
    // Checked first so that the subtraction below cannot go under zero.
    if (!name.ends_with(kExtension)) return false;
    const std::string_view stem = name.substr(0, name.size() - kExtension.size());
    // The empty test is needed because all_of accepts an empty range, which would let ".json"
    // through. Allowing only a to z keeps out separators and dots, so "../english.json" is
    // refused.
    return !stem.empty() && std::all_of(stem.begin(), stem.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace

std::optional<std::string> ReadLanguageFile(Application& app, std::string_view fileName) {
    if (!IsPlainFileName(fileName)) {
        app.log().Error("Not a language file name: \"" + std::string(fileName) + "\"");
        return std::nullopt;
    }
    const auto path = app.options().paths.data / kFolder / std::string(fileName);
    std::string why;
    auto text = ReadFileText(path, &why);
    if (!text) app.log().Error("Text table missing: " + path.string() + " (" + why + ")");
    return text;
}

}  // namespace tw
