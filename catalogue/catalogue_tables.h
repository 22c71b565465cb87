#pragma once
// The built-in catalogue data and the version top-up blocks, read from data/ once per
// application and kept for every later catalogue.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

class Application;

struct CatalogueEntry {
    enum class Kind { Doll, Pet, Prop, Background };
    Kind kind = Kind::Doll;
    std::string category;  // clothing category or prop kind; empty for a background
    std::int32_t id = 0;
    bool isAdReward = false;
    std::int32_t price = 0;  // above 0 exactly when not an advert item

    // "doll" or "pet", as the catalogue's adding operation takes the character kind.
    std::string_view KindText() const { return kind == Kind::Pet ? "pet" : "doll"; }
};

struct CatalogueUpdateBlock {
    std::string version;
    std::string logWhenRun;  // written before the block's entries when it runs
    std::string logAfter;    // written after the block, whether or not it ran
    std::vector<CatalogueEntry> entries;
};

struct CatalogueTables {
    std::vector<CatalogueEntry> contents;
    std::vector<CatalogueUpdateBlock> updates;

    static constexpr const char* kContentsFile = "catalogue_contents.json";
    static constexpr const char* kUpdatesFile = "catalogue_updates.json";

    // nullopt with a reason when a text is not a table of the expected shape.
    static std::optional<std::vector<CatalogueEntry>> ParseContents(std::string_view json, std::string* error);
    static std::optional<std::vector<CatalogueUpdateBlock>> ParseUpdates(std::string_view json, std::string* error);
};

// The tables of this application, read from its data folder on first use. A missing or
// broken table is logged as an error and reads as empty.
const CatalogueTables& CatalogueTablesFor(Application& app);

}  // namespace tw
