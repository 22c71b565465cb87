/*
 * Reads the JSON table of new pieces and expands its number ranges into single records.
 * NewOutfitTableFor loads the file and keeps the result in the application's state, while Parse
 * does the checking and gives up at the first error, so a table is taken whole or not at all.
 */
#include "dressup/new_outfit_table.h"

#include "platform/core/application.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"

namespace tw {

namespace {

struct NewOutfitTableState {
    bool read = false;
    NewOutfitTable table;
};

// A range is [first, last] with 0 <= first <= last; the table is ours, so keep it small.
bool ParseRange(const Json& range, int& first, int& last) {
    if (!range.is_array() || range.size() != 2 || !range[0].is_number_integer() || !range[1].is_number_integer())
        return false;
    // Read as long long so that the limits are checked before the values are narrowed to int.
    const auto a = range[0].get<long long>();
    const auto b = range[1].get<long long>();
    if (a < 0 || b < a || b > 100000) return false;
    first = static_cast<int>(a);
    last = static_cast<int>(b);
    return true;
}

}  // namespace

bool IsNewOutfitListName(std::string_view name) {
    // "BabyCoat" becomes "Coat". The prefix is removed once only, so "BabyBabyCoat" matches no
    // category.
    if (name.starts_with("Baby")) name.remove_prefix(4);
    for (std::string_view category : kNewOutfitCategories)
        if (category == name) return true;
    return false;
}

std::optional<NewOutfitTable> NewOutfitTable::Parse(std::string_view json, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<NewOutfitTable> {
        if (error) *error = why;
        return std::nullopt;
    };
    const auto document = ParseJson(json);
    if (!document || !document->is_object()) return fail("not a JSON object");
    // A missing "lists" key yields a null value, which the next check rejects.
    const Json& lists = document->value("lists", Json());
    if (!lists.is_object()) return fail("no object of lists");
    NewOutfitTable table;
    for (const auto& [name, ranges] : lists.items()) {
        if (!IsNewOutfitListName(name)) return fail("unknown list " + name);
        if (!ranges.is_array()) return fail("list " + name + " is not a list of ranges");
        for (const Json& range : ranges) {
            int first = 0, last = 0;
            if (!ParseRange(range, first, last)) return fail("list " + name + " has a range that is not [first, last]");
            // Both ends count: [3, 5] gives records 3, 4 and 5, and [7, 7] gives one. Overlapping
            // ranges give repeated records.
            for (int id = first; id <= last; ++id) table.records.push_back({name, id});
        }
    }
    return table;
}

const NewOutfitTable& NewOutfitTableFor(Application& app) {
    auto& state = app.State<NewOutfitTableState>();
    if (state.read) return state.table;
    // Set before the file is opened, so a missing or broken table is logged once and later calls
    // return the empty table without trying again.
    state.read = true;
    const auto path = app.options().paths.data / NewOutfitTable::kFile;
    const auto text = ReadFileText(path);
    if (!text) {
        app.log().Error("New-piece table missing: " + path.string());
        return state.table;
    }
    std::string error;
    if (auto table = NewOutfitTable::Parse(*text, &error))
        state.table = std::move(*table);
    else
        app.log().Error("New-piece table " + path.string() + " is broken: " + error);
    return state.table;
}

}  // namespace tw
