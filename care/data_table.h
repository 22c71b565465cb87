#pragma once
// A built-in table of the data folder, read once per application on first use. A missing or
// broken table is logged as an error and reads as an empty table, so the game goes on without
// what it holds.
//
// Table: `static constexpr const char* kFile, kWhat` and
// `static std::optional<Table> Parse(std::string_view json, std::string* error)`.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/application.h"
#include "platform/storage/files.h"

namespace tw {

template <class Table>
const Table& DataTableFor(Application& app) {
    struct Read {
        bool done = false;
        Table table;
    };
    auto& state = app.State<Read>();
    if (state.done) return state.table;
    state.done = true;
    const auto path = app.options().paths.data / Table::kFile;
    const auto text = ReadFileText(path);
    if (!text) {
        app.log().Error(std::string(Table::kWhat) + " missing: " + path.string());
        return state.table;
    }
    std::string error;
    if (auto table = Table::Parse(*text, &error))
        state.table = std::move(*table);
    else
        app.log().Error(std::string(Table::kWhat) + " " + path.string() + " is broken: " + error);
    return state.table;
}

}  // namespace tw
