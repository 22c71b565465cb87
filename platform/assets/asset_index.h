#pragma once
// The pack's index ("index.json"), held in memory: every address with the file it names,
// the labels (ordered groups of addresses) and the built-in resource folders. Read once at
// start-up; lookups never touch the disk.
//
//   { "format": 1,
//     "sprites":   { "Assets/Clothes/Doll/Hair/3.png": "Assets/Clothes/Doll/Hair/3.png", ... },
//     "sounds":    { address: file, ... },
//     "texts":     { address: file, ... },
//     "labels":    { "Eyes": [address, ...], ... },
//     "resources": { "Icones/SknIcon": [address, ...], ... } }
//
// Files are relative to the pack folder. An entry whose file is absolute or climbs out with
// ".." is left out with a warning.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/log/log.h"

namespace tw {

enum class AssetKind { Sprite, Sound, Text };

struct ResourceLocation {
    std::string address;
    std::string file;  // inside the pack folder
    AssetKind kind = AssetKind::Sprite;
};

// Lookups by string_view without making a std::string.
struct StringViewHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
template <class Value>
using StringMap = std::unordered_map<std::string, Value, StringViewHash, std::equal_to<>>;

class AssetIndex {
public:
    AssetIndex() = default;
    // Problems (malformed text, bad entries) are logged as warnings; what is sound is kept.
    static AssetIndex Parse(std::string_view text, Log& log);

    const ResourceLocation* Find(std::string_view address) const;
    // The addresses of a label or a resource folder in index order; null when unknown.
    const std::vector<std::string>* Label(std::string_view name) const;
    const std::vector<std::string>* ResourceFolder(std::string_view folder) const;

    const StringMap<ResourceLocation>& locations() const { return locations_; }
    const StringMap<std::vector<std::string>>& labels() const { return labels_; }

private:
    StringMap<ResourceLocation> locations_;
    StringMap<std::vector<std::string>> labels_;
    StringMap<std::vector<std::string>> resources_;
};

}  // namespace tw
