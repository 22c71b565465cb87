// Adding items (built-in contents, version top-up) and restoring lists from the save file.
#include "catalogue/outfits_handler.h"

#include <algorithm>

namespace tw {

namespace {

// Compares numbers only, so the caller must already have chosen the list of the right category and
// character.
template <class Record>
bool Holds(const std::vector<Record>& list, int id) {
    return std::any_of(list.begin(), list.end(), [id](const Record& record) { return record.id == id; });
}

}  // namespace

// An unknown category is refused before anything is stored, so no offer is left behind for an item
// that has no list.
void OutfitsHandler::TryToAddOutfit(int id, std::string_view category, std::string_view isPet, bool isAdReward,
                                    int price) {
    const bool kind = CheckIfIsPet(isPet);
    OutfitList* list = AskForList(category, kind);
    if (list == nullptr) {
        log().Warning("No catalogue list for category " + std::string(category));
        return;
    }
    // A held item is left alone and keeps its unlock flag; a new one starts locked.
    if (!Holds(*list, id)) {
        list->push_back({id, std::string(isPet), false});
        if (kind) log().Info("Found no ID " + std::to_string(id) + " in List of category " + std::string(category));
    }
    if (isAdReward) outfitsAds.push_back({id, std::string(category), kind});
    if (price > 0) outfitsPrices.push_back({id, std::string(category), kind, price});
}

void OutfitsHandler::TryToAddDrag(int id, std::string_view category, bool isAdReward, int price) {
    DragList* list = GetDragList(category);
    if (list == nullptr) {
        log().Warning("No catalogue list for prop kind " + std::string(category));
        return;
    }
    // The same rule as for clothing: running the top-up again must not lock a prop the player
    // already has.
    if (!Holds(*list, id)) list->push_back({id, std::string(category), false});
    if (isAdReward) dragsAds.push_back({id, std::string(category)});
    if (price > 0) dragsPrices.push_back({id, std::string(category), price});
}

// There is no name to look up, so nothing is refused here. The record starts locked, and a price
// of 0 or less stores no offer.
void OutfitsHandler::TryToAddBackground(int id, bool isAdReward, int price) {
    backgroundDatas.push_back({id, false});
    if (isAdReward) backgroundAds.push_back({id});
    if (price > 0) backgroundPrices.push_back({id, price});
}

// Replaces the whole list, flags included: items the given list lacks are gone unless they are
// added again. An unknown type changes nothing.
void OutfitsHandler::SetList(std::string_view type, OutfitList list, bool isPet) {
    if (OutfitList* current = AskForList(type, isPet)) *current = std::move(list);
}

// Unlike SetList this merges, so props the save does not know stay in the catalogue.
void OutfitsHandler::SetDragList(std::string_view category, const std::optional<DragList>& list) {
    if (!list) return;
    if (DragList* current = GetDragList(category)) UpdateDragList(*current, *list);
}

// With 1 and 2 locked here and 2 and 9 unlocked in the save, 2 becomes unlocked, 1 stays locked
// and 9 is ignored.
void OutfitsHandler::UpdateDragList(DragList& currentList, const DragList& updatedList) {
    for (const auto& saved : updatedList)
        for (auto& record : currentList)
            if (record.id == saved.id) record.unlocked = saved.unlocked;
}

void OutfitsHandler::UpdateBackgroundList(const std::optional<BackgroundList>& updatedList) {
    if (!updatedList || updatedList->empty()) return;
    for (const auto& saved : *updatedList)
        for (auto& record : backgroundDatas)
            if (record.id == saved.id) record.unlocked = saved.unlocked;
}

// A missing list keeps the current backgrounds, while one that is present but empty clears them.
void OutfitsHandler::SetBackgroundList(std::optional<BackgroundList> list) {
    if (list) backgroundDatas = std::move(*list);
}

}  // namespace tw
