/*
 * Condenses an unpacked archive into a few figures and puts them into one sentence for the player.
 * SummariseProgress recognises files by their exact entry names and parses just those it needs;
 * DescribeProgress works from the summary alone.
 */
#include "gamefiles/progress_summary.h"

#include "gamefiles/baby_save_store.h"
#include "platform/storage/json.h"

namespace tw {

namespace {

// Text that does not parse and JSON that is not an object both come back as nullopt, so callers
// have a single failure to handle.
std::optional<Json> ObjectOf(const ArchiveEntry& file) {
    auto json = ParseJson(file.content);
    if (!json || !json->is_object()) return std::nullopt;
    return json;
}

// A damaged file or a member that is not a list counts as zero, so one bad file does not spoil the
// rest of the summary.
int CountOf(const ArchiveEntry& file, const char* member) {
    const auto json = ObjectOf(file);
    if (!json) return 0;
    const Json list = json->value(member, Json());
    return list.is_array() ? static_cast<int>(list.size()) : 0;
}

bool EndsWith(const std::string& text, std::string_view end) {
    // The size test comes first because otherwise the subtraction would wrap around for a text
    // shorter than the ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string Plural(long long n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

ProgressSummary SummariseProgress(const ProgressArchive& archive) {
    ProgressSummary summary;
    summary.date = archive.date;
    summary.gameVersion = archive.gameVersion;
    for (const ArchiveEntry& file : archive.files) {
        const std::string& name = file.name;
        if (name == "data/SaveGame/savegame.save") {
            if (const auto json = ObjectOf(file); json && (*json)["coinAmmount"].is_number_integer())
                summary.coins = (*json)["coinAmmount"].get<long long>();
        } else if (name == "data/SaveGame/dollSP.save" || name == "data/SaveGame/petSP.save") {
            // Added, not assigned, because dolls and pets both count as looks: 3 presets in one
            // file and 2 in the other give 5.
            summary.looks += CountOf(file, "presets");
        } else if (name == "data/SaveGame/scenes.save") {
            summary.scenes += CountOf(file, "scenes");
        } else if (name == std::string("data/SaveGame/") + BabySaveStore::kFileName) {
            // The file's presence is enough, so a baby whose file cannot be parsed is still
            // mentioned, without a name.
            summary.hasBaby = true;
            if (const auto json = ObjectOf(file); json && (*json)["tamagoName"].is_string())
                summary.babyName = (*json)["tamagoName"].get<std::string>();
        } else if (name.rfind("data/ScreenShots/", 0) == 0 && EndsWith(name, ".png")) {
            ++summary.pictures;
        }
    }
    return summary;
}

std::string DescribeProgress(const ProgressSummary& summary) {
    // An unknown coin count reads as "0 coins". One coin, two looks, no scenes and one picture
    // give "1 coin, 2 looks, 0 scenes, 1 picture", followed by the baby, if any, the date and the
    // version.
    std::string text = Plural(summary.coins.value_or(0), "coin", "coins") + ", " +
                       Plural(summary.looks, "look", "looks") + ", " + Plural(summary.scenes, "scene", "scenes") +
                       ", " + Plural(summary.pictures, "picture", "pictures");
    if (summary.hasBaby) text += summary.babyName.empty() ? ", a baby" : ", the baby " + summary.babyName;
    return text + "; saved " + summary.date + " by version " + summary.gameVersion;
}

}  // namespace tw
