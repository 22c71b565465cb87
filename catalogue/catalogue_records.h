#pragma once
// The catalogue's plain records: managed items with their unlock flag, and the two offers
// (advert, price) by which a locked item can be unlocked.
#include <cstdint>
#include <string>
#include <vector>

namespace tw {

struct OutfitInfo {
    std::int32_t id = 0;
    std::string type;  // "doll" or "pet" as added or read back; carried into the save only
    bool unlocked = false;
};

struct OutfitAD {
    std::int32_t id = 0;
    std::string category;
    bool isPet = false;
};

struct OutfitPrices {
    std::int32_t id = 0;
    std::string category;
    bool isPet = false;
    std::int32_t price = 0;
};

struct DraggableData {
    std::int32_t id = 0;
    std::string category;  // the prop kind
    bool unlocked = false;
};

struct DragAd {
    std::int32_t id = 0;
    std::string category;
};

struct DragPrices {
    std::int32_t id = 0;
    std::string category;
    std::int32_t price = 0;
};

struct BackgroundData {
    std::int32_t id = 0;
    bool unlocked = false;
};

struct BackgroundAd {
    std::int32_t id = 0;
};

struct BackgroundPrices {
    std::int32_t id = 0;
    std::int32_t price = 0;
};

using OutfitList = std::vector<OutfitInfo>;
using DragList = std::vector<DraggableData>;
using BackgroundList = std::vector<BackgroundData>;

// Text forms written into the save: "118:doll:False", "12:Food:True", "9:False".
std::string ToText(const OutfitInfo& record);
std::string ToText(const DraggableData& record);
std::string ToText(const BackgroundData& record);
// The same forms added to the end of `out`, as a list text is joined.
void AppendText(std::string& out, const OutfitInfo& record);
void AppendText(std::string& out, const DraggableData& record);
void AppendText(std::string& out, const BackgroundData& record);

}  // namespace tw
