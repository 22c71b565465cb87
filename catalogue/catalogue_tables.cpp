/*
 * Reads the built-in catalogue and its version update blocks from two JSON files and keeps them
 * with the application. The first request reads both files; each goes through its own parser, and
 * both parsers share the code that turns groups into entries. Parsing is all or nothing: one
 * defect refuses the whole table, which is then logged and taken as empty. The other table is not
 * affected.
 */
#include "catalogue/catalogue_tables.h"

#include <limits>

#include "platform/core/application.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"

namespace tw {

namespace {

bool IsInt32(const Json& value) {
    // Unsigned values are tested first and in their own type. Read as a signed 64-bit number,
    // 18446744073709551615 would turn into -1 and pass the range test below.
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
    if (!value.is_number_integer()) return false;
    const auto n = value.get<std::int64_t>();
    return n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max();
}

std::optional<CatalogueEntry::Kind> ParseKind(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    const auto& text = value.get_ref<const std::string&>();
    if (text == "doll") return CatalogueEntry::Kind::Doll;
    if (text == "pet") return CatalogueEntry::Kind::Pet;
    if (text == "prop") return CatalogueEntry::Kind::Prop;
    if (text == "background") return CatalogueEntry::Kind::Background;
    return std::nullopt;
}

// A group names one category and its items in order: a number is an advert item,
// [number, price] a priced one.
bool AppendGroup(const Json& group, std::vector<CatalogueEntry>& out, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (!group.is_object()) return fail("a group is not an object");
    // A missing kind arrives as null and fails the text test in ParseKind, so it is refused just
    // like an unknown one.
    const auto kind = ParseKind(group.value("kind", Json()));
    if (!kind) return fail("a group has no valid kind");
    std::string category;
    // A background has no category: the text stays empty, and one given in the file is not read.
    if (*kind != CatalogueEntry::Kind::Background) {
        // value returns a copy, and binding it to a const reference keeps that copy alive to the
        // end of the block.
        const Json& name = group.value("category", Json());
        if (!name.is_string() || name.get_ref<const std::string&>().empty()) return fail("a group has no category");
        category = name.get<std::string>();
    }
    const Json& items = group.value("items", Json());
    if (!items.is_array()) return fail("group " + category + " has no item list");
    for (const Json& item : items) {
        // Starts out as an advert item with price 0. The priced form changes both members
        // together, which keeps the rule that a price above 0 means not an advert item. So 118
        // gives advert item 118, while [118, 250] gives item 118 at price 250.
        CatalogueEntry entry{*kind, category, 0, true, 0};
        if (IsInt32(item)) {
            entry.id = item.get<std::int32_t>();
        } else if (item.is_array() && item.size() == 2 && IsInt32(item[0]) && IsInt32(item[1]) &&
                   item[1].get<std::int32_t>() > 0) {
            // Reached only for exactly two whole numbers with a price above 0; [118, 0] is
            // refused, not read as free.
            entry.id = item[0].get<std::int32_t>();
            entry.isAdReward = false;
            entry.price = item[1].get<std::int32_t>();
        } else {
            return fail("group " + category + " has an item that is neither a number nor [number, price]");
        }
        out.push_back(std::move(entry));
    }
    return true;
}

bool AppendGroups(const Json& groups, std::vector<CatalogueEntry>& out, std::string* error) {
    if (!groups.is_array()) {
        if (error) *error = "no list of groups";
        return false;
    }
    // Stops at the first bad group. Entries of earlier groups are already in `out` by then, so a
    // caller has to drop the list on failure, as both parsers do.
    for (const Json& group : groups)
        if (!AppendGroup(group, out, error)) return false;
    return true;
}

std::string OptionalText(const Json& object, const char* key) {
    const Json& value = object.value(key, Json());
    // A missing text and one of the wrong type both read as empty, so the optional log lines
    // cannot make a table fail.
    return value.is_string() ? value.get<std::string>() : std::string();
}

// Tables are written by us; any defect means the build shipped a broken file.
template <class Table>
Table ReadTable(Application& app, const char* file, std::optional<Table> (*parse)(std::string_view, std::string*)) {
    const auto path = app.options().paths.data / file;
    const auto text = ReadFileText(path);
    if (!text) {
        app.log().Error("Catalogue table missing: " + path.string());
        // A missing or broken table yields an empty one and the program goes on, so callers need
        // no failure path, and the log is where the two cases can be told apart.
        return {};
    }
    std::string error;
    auto table = parse(*text, &error);
    if (!table) {
        app.log().Error("Catalogue table " + path.string() + " is broken: " + error);
        return {};
    }
    return std::move(*table);
}

// The flag is separate because empty tables are a possible result of reading and cannot show
// whether it has happened.
struct CatalogueTablesState {
    bool read = false;
    CatalogueTables tables;
};

}  // namespace

std::optional<std::vector<CatalogueEntry>> CatalogueTables::ParseContents(std::string_view json, std::string* error) {
    const auto document = ParseJson(json);
    if (!document || !document->is_object()) {
        if (error) *error = "not a JSON object";
        return std::nullopt;
    }
    std::vector<CatalogueEntry> entries;
    // Without "groups" a null is passed on, which AppendGroups refuses as no list of groups.
    if (!AppendGroups(document->value("groups", Json()), entries, error)) return std::nullopt;
    return entries;
}

std::optional<std::vector<CatalogueUpdateBlock>> CatalogueTables::ParseUpdates(std::string_view json,
                                                                               std::string* error) {
    const auto document = ParseJson(json);
    if (!document || !document->is_object() || !document->value("blocks", Json()).is_array()) {
        if (error) *error = "not a JSON object with a list of blocks";
        return std::nullopt;
    }
    std::vector<CatalogueUpdateBlock> blocks;
    // The const [] lookup requires the key to exist, which the test above has made sure of.
    for (const Json& block : (*document)["blocks"]) {
        if (!block.is_object() || !block.value("version", Json()).is_string()) {
            if (error) *error = "a block has no version";
            return std::nullopt;
        }
        CatalogueUpdateBlock parsed{block["version"].get<std::string>(),
                                    OptionalText(block, "logWhenRun"),
                                    OptionalText(block, "logAfter"),
                                    {}};
        if (!AppendGroups(block.value("groups", Json()), parsed.entries, error)) return std::nullopt;
        // Blocks may add dolls, pets and props but no backgrounds, although the shared group
        // reader accepts them. One background refuses the whole table, not just its block.
        for (const auto& entry : parsed.entries) {
            if (entry.kind == CatalogueEntry::Kind::Background) {
                if (error) *error = "block " + parsed.version + " names a background";
                return std::nullopt;
            }
        }
        blocks.push_back(std::move(parsed));
    }
    return blocks;
}

const CatalogueTables& CatalogueTablesFor(Application& app) {
    auto& state = app.State<CatalogueTablesState>();
    if (!state.read) {
        // Set before reading, so a failed read is not repeated, nor its error logged again, at
        // each later request.
        state.read = true;
        state.tables.contents = ReadTable(app, CatalogueTables::kContentsFile, &CatalogueTables::ParseContents);
        state.tables.updates = ReadTable(app, CatalogueTables::kUpdatesFile, &CatalogueTables::ParseUpdates);
    }
    return state.tables;
}

}  // namespace tw
