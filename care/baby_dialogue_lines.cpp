/*
 * Turns the JSON text of the remarks into a table indexed by personality and list. It is all or
 * nothing: the first list or line that does not fit ends the parse with a reason and no table.
 */
#include "care/baby_dialogue_lines.h"

#include "care/data_table.h"
#include "platform/storage/json.h"
#include "platform/storage/utf8.h"

namespace tw {

// Joins prefix and list name, so (1, 4) gives "ShyLowHappyPhrases"; the indexes must stay below 3
// and 17.
std::string BabyDialogueLines::ListName(std::size_t personality, std::size_t list) {
    return std::string(kPrefixes[personality]) + std::string(kLists[list]);
}

std::optional<BabyDialogueLines> BabyDialogueLines::Parse(std::string_view json, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<BabyDialogueLines> {
        if (error) *error = why;
        return std::nullopt;
    };
    const auto document = ParseJson(json);
    if (!document || !document->is_object()) return fail("not a JSON object");
    // With the exact count of 3 x 17 = 51 and every expected name found below, no unknown list can
    // slip in.
    if (document->size() != kPersonalities * kListsEach) return fail("not 51 lists");
    BabyDialogueLines table;
    for (std::size_t personality = 0; personality < kPersonalities; ++personality) {
        for (std::size_t list = 0; list < kListsEach; ++list) {
            const std::string name = ListName(personality, list);
            // A missing name falls back to an empty Json, which is no array and fails the next
            // test.
            const Json& lines = document->value(name, Json());
            if (!lines.is_array() || lines.size() != LinesIn(list))
                return fail(name + " is not a list of " + std::to_string(LinesIn(list)) + " lines");
            for (const Json& line : lines) {
                if (!line.is_string() || line.get<std::string>().empty() || !IsValidUtf8(line.get<std::string>()))
                    return fail(name + " has a line that is not text");
                table.lists[personality][list].push_back(line.get<std::string>());
            }
        }
    }
    return table;
}

const BabyDialogueLines& BabyDialogueLinesFor(Application& app) { return DataTableFor<BabyDialogueLines>(app); }

}  // namespace tw
