/*
 * Turns the text of the pack's index into three hash maps and answers lookups from them. Parse
 * reads the asset sections first, then the labels and resource folders, and drops a bad entry
 * while keeping its neighbours. Group members are not checked against the asset entries, so a
 * label may name an address that Find does not know. Lookups return pointers into the maps, so a
 * caller may use them only while the index lives.
 */
#include "platform/assets/asset_index.h"

#include <fmt/format.h>

#include "platform/assets/pack_folder.h"
#include "platform/storage/json.h"

namespace tw {

namespace {

constexpr int kFormat = 1;
// A badly damaged index could otherwise fill the log with one line per entry.
constexpr int kListedProblems = 10;

struct Section {
    const char* name;
    AssetKind kind;
};
// The order decides ties: an address listed under both "sprites" and "texts" is kept as a sprite,
// because Parse goes through this table from the top and never overwrites.
constexpr Section kSections[] = {
    {"sprites", AssetKind::Sprite},
    {"sounds", AssetKind::Sound},
    {"texts", AssetKind::Text},
};

class ProblemList {
public:
    explicit ProblemList(Log& log) : log_(log) {}
    // Runs when Parse returns. With 13 problems, Add has logged the first 10 and this line reports
    // 3 more.
    ~ProblemList() {
        if (count_ > kListedProblems) {
            log_.Warning(fmt::format("Asset index: {} more entries left out", count_ - kListedProblems));
        }
    }
    // A copy would report the same surplus again from its own destructor.
    ProblemList(const ProblemList&) = delete;
    ProblemList& operator=(const ProblemList&) = delete;
    void Add(const std::string& message) {
        if (++count_ <= kListedProblems) log_.Warning("Asset index: " + message);
    }

private:
    Log& log_;
    int count_ = 0;
};

void ReadGroups(const Json& section, const char* what, StringMap<std::vector<std::string>>& out,
                ProblemList& problems) {
    if (!section.is_object()) return;
    for (const auto& [name, addresses] : section.items()) {
        if (!addresses.is_array()) {
            problems.Add(fmt::format("{} \"{}\" is not a list of addresses", what, name));
            continue;
        }
        std::vector<std::string> list;
        list.reserve(addresses.size());
        for (const Json& address : addresses) {
            // A bad member costs only itself; the others keep their order.
            if (address.is_string())
                list.push_back(address.get<std::string>());
            else
                problems.Add(fmt::format("{} \"{}\" holds something that is not an address", what, name));
        }
        // An empty list is stored too, so Label gives a pointer to an empty vector for a known
        // label and null for an unknown one.
        out.emplace(name, std::move(list));
    }
}

}  // namespace

AssetIndex AssetIndex::Parse(std::string_view text, Log& log) {
    AssetIndex index;
    auto json = ParseJson(text);
    if (!json || !json->is_object()) {
        log.Warning("Asset index: not a JSON object; the catalogue is empty");
        return index;
    }
    // A missing format passes without a warning.
    if (auto format = json->find("format"); format != json->end() && *format != kFormat) {
        log.Warning(fmt::format("Asset index: format {} is not {}; reading it anyway", format->dump(), kFormat));
    }
    ProblemList problems(log);
    for (const Section& section : kSections) {
        auto entries = json->find(section.name);
        if (entries == json->end() || !entries->is_object()) continue;
        for (const auto& [address, file] : entries->items()) {
            if (!file.is_string()) {
                problems.Add(fmt::format("\"{}\" names no file", address));
                continue;
            }
            std::string path = file.get<std::string>();
            // This checks the spelling only. Links on disk are followed later, in
            // PackFolder::Resolve.
            if (!IsPlainRelativePath(path)) {
                problems.Add(fmt::format("\"{}\" names \"{}\", which is not inside the pack", address, path));
                continue;
            }
            index.locations_.emplace(address, ResourceLocation{address, std::move(path), section.kind});
        }
    }
    if (auto labels = json->find("labels"); labels != json->end())
        ReadGroups(*labels, "label", index.labels_, problems);
    if (auto folders = json->find("resources"); folders != json->end()) {
        ReadGroups(*folders, "resource folder", index.resources_, problems);
    }
    return index;
}

const ResourceLocation* AssetIndex::Find(std::string_view address) const {
    auto it = locations_.find(address);
    return it == locations_.end() ? nullptr : &it->second;
}

const std::vector<std::string>* AssetIndex::Label(std::string_view name) const {
    auto it = labels_.find(name);
    return it == labels_.end() ? nullptr : &it->second;
}

const std::vector<std::string>* AssetIndex::ResourceFolder(std::string_view folder) const {
    auto it = resources_.find(folder);
    return it == resources_.end() ? nullptr : &it->second;
}

}  // namespace tw
