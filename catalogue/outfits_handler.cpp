/*
 * Turns category and prop names into the catalogue's member lists and answers what is held,
 * unlocked, offered for an advert or priced. List lookups go from a name to a position, through a
 * table of member pointers, to a scan for the number; clothing and prop offers use the offer
 * indexes instead. Awake empties everything, adds the built-in contents and subscribes to the save
 * game's loaded event, which triggers the version top-up. IsIdInList and CheckIfOutfitIsUnlocked
 * depend on the character shown now, while the offer questions take the character as an argument.
 */
#include "catalogue/outfits_handler.h"

#include <array>

#include "catalogue/list_text.h"
#include "catalogue/player_character.h"
#include "catalogue/save_script.h"
#include "catalogue/shown_character.h"

namespace tw {

namespace {

using ClothingMember = OutfitList OutfitsHandler::*;
using DragMember = DragList OutfitsHandler::*;

constexpr auto kClothingLists = TW_CLOTHING_MEMBERS(OutfitsHandler, OutfitList);
// A position found by name is used directly in the tables below, so a pair out of order would hand
// out another category's records; this stops the build instead.
static_assert(FollowsClothingSaveOrder(kClothingLists), "the catalogue's clothing lists follow the category table");

// In the order of kClothingListOrder.
constexpr auto kDollLists = [] {
    std::array<ClothingMember, kClothingCategoryCount> lists{};
    for (std::size_t i = 0; i < lists.size(); ++i) lists[i] = kClothingLists[i].doll;
    return lists;
}();
constexpr auto kPetLists = [] {
    std::array<ClothingMember, kClothingCategoryCount> lists{};
    for (std::size_t i = 0; i < lists.size(); ++i) lists[i] = kClothingLists[i].pet;
    return lists;
}();

// Parallel to kDraggableKindNames: entry i must be the list of kind name i, because DragIndex
// searches the names and GetDragList uses the result here. A new kind needs both entries at the
// same position.
constexpr std::array<DragMember, 5> kDragLists = {&OutfitsHandler::Food, &OutfitsHandler::Furniture,
                                                  &OutfitsHandler::SmallFurniture, &OutfitsHandler::SpeechBalloon,
                                                  &OutfitsHandler::DraggableShape};

// The match is exact and case-sensitive. An unknown name gives -1, which must be checked before
// indexing a table; AskForList turns it into null.
int ClothingIndex(std::string_view type) {
    for (int i = 0; i < kClothingCategoryCount; ++i)
        if (kClothingListOrder[i] == type) return i;
    return -1;
}

int DragIndex(std::string_view kind) {
    for (int i = 0; i < static_cast<int>(kDraggableKindNames.size()); ++i)
        if (kDraggableKindNames[i] == kind) return i;
    return -1;
}

// Scans from the front, so among duplicate numbers the earliest record answers. A null list is
// accepted, which lets the result of AskForList or GetDragList be passed straight in. The pointer
// leads into the vector, so don't keep it once that list may grow, be cleared or be replaced.
template <class Record>
Record* FirstWithId(std::vector<Record>* list, int id) {
    if (list == nullptr) return nullptr;
    for (auto& record : *list)
        if (record.id == id) return &record;
    return nullptr;
}

template <class Record>
const Record* FirstWithId(const std::vector<Record>* list, int id) {
    // The cast selects the overload above; without it this function would call itself endlessly.
    // Nothing is written.
    return FirstWithId(const_cast<std::vector<Record>*>(list), id);
}

Json OfferTexts(const std::vector<OutfitAD>& offers) {
    Json out = Json::array();
    for (const auto& o : offers) out.push_back(std::to_string(o.id) + ":" + o.category + (o.isPet ? ":pet" : ":doll"));
    return out;
}

// A pet offer for number 118 in Hair at price 50 becomes "118:Hair:pet:50".
Json OfferTexts(const std::vector<OutfitPrices>& offers) {
    Json out = Json::array();
    for (const auto& o : offers)
        out.push_back(std::to_string(o.id) + ":" + o.category + (o.isPet ? ":pet:" : ":doll:") +
                      std::to_string(o.price));
    return out;
}

Json OfferTexts(const std::vector<DragAd>& offers) {
    Json out = Json::array();
    for (const auto& o : offers) out.push_back(std::to_string(o.id) + ":" + o.category);
    return out;
}

Json OfferTexts(const std::vector<DragPrices>& offers) {
    Json out = Json::array();
    for (const auto& o : offers) out.push_back(std::to_string(o.id) + ":" + o.category + ":" + std::to_string(o.price));
    return out;
}

Json OfferTexts(const std::vector<BackgroundAd>& offers) {
    Json out = Json::array();
    for (const auto& o : offers) out.push_back(o.id);
    return out;
}

Json OfferTexts(const std::vector<BackgroundPrices>& offers) {
    Json out = Json::array();
    for (const auto& o : offers) out.push_back(std::to_string(o.id) + ":" + std::to_string(o.price));
    return out;
}

}  // namespace

void OutfitsHandler::RegisterOperations(OperationRegistry& registry) {
    registry.Add("UnlockByADReward", &OutfitsHandler::UnlockByADReward);
    registry.Add("UnlockByADRewardDrag", &OutfitsHandler::UnlockByADRewardDrag);
    registry.Add("UnlockByADRewardBackground", &OutfitsHandler::UnlockByADRewardBackground);
    registry.Add("BuyTheOutfit", &OutfitsHandler::BuyTheOutfit);
    registry.Add("BuyTheDrag", &OutfitsHandler::BuyTheDrag);
    registry.Add("BuyTheBackground", &OutfitsHandler::BuyTheBackground);
    registry.Add("GameUpdateItems", &OutfitsHandler::GameUpdateItems);
}

// The offer lists must be emptied before SetListsItems, which appends offers without looking for
// an equal one; leftovers would be doubled.
void OutfitsHandler::Awake() {
    for (auto member : kDragLists) (this->*member).clear();
    dragsAds.clear();
    dragsPrices.clear();
    backgroundAds.clear();
    backgroundDatas.clear();
    backgroundPrices.clear();
    for (auto member : kDollLists) (this->*member).clear();
    for (auto member : kPetLists) (this->*member).clear();
    outfitsAds.clear();
    outfitsPrices.clear();
    SetListsItems();

    // The save game loads within its own creation, which comes after ours.
    if (auto* saveScript = GetComponent<SaveScript>())
        saveScript->onGameLoadedEvent.Subscribe(
            *this, [this](Component*, const onGameLoaded& loaded) { OnGameLoaded(loaded); });
}

// The top-up waits for the load so that it works on the lists as the save left them.
void OutfitsHandler::OnGameLoaded(const onGameLoaded&) { GameUpdateItems(); }

void OutfitsHandler::Fields(FieldVisitor& f) {
    f("setOutfit", setOutfit);
    f("playerCharacter", playerCharacter);
    for (int i = 0; i < kClothingCategoryCount; ++i)
        f.Computed(kClothingListOrder[i], [&] { return WriteListText(&(this->*kDollLists[i])); });
    // Both loops use one name table: a category named Hair shows as "Hair" for the doll and
    // "BabyHair" for the pet. The lambdas hold i by reference, so Computed has to call them before
    // it returns.
    for (int i = 0; i < kClothingCategoryCount; ++i)
        f.Computed("Baby" + std::string(kClothingListOrder[i]), [&] { return WriteListText(&(this->*kPetLists[i])); });
    f.Computed("outfitsAds", [&] { return OfferTexts(outfitsAds); });
    f.Computed("outfitsPrices", [&] { return OfferTexts(outfitsPrices); });
    for (std::size_t i = 0; i < kDragLists.size(); ++i)
        f.Computed(kDraggableKindNames[i], [&] { return WriteListText(&(this->*kDragLists[i])); });
    f.Computed("dragsAds", [&] { return OfferTexts(dragsAds); });
    f.Computed("dragsPrices", [&] { return OfferTexts(dragsPrices); });
    f.Computed("backgroundDatas", [&] { return WriteListText(&backgroundDatas); });
    f.Computed("backgroundAds", [&] { return OfferTexts(backgroundAds); });
    f.Computed("backgroundPrices", [&] { return OfferTexts(backgroundPrices); });
}

// --- lists ---------------------------------------------------------------------------------

OutfitList* OutfitsHandler::AskForList(std::string_view type, bool isPet) {
    const int index = ClothingIndex(type);
    if (index < 0) return nullptr;
    return &(this->*(isPet ? kPetLists : kDollLists)[index]);
}

const OutfitList* OutfitsHandler::AskForList(std::string_view type, bool isPet) const {
    return const_cast<OutfitsHandler*>(this)->AskForList(type, isPet);
}

DragList* OutfitsHandler::GetDragList(std::string_view category) {
    const int index = DragIndex(category);
    return index < 0 ? nullptr : &(this->*kDragLists[index]);
}

const DragList* OutfitsHandler::GetDragList(std::string_view category) const {
    return const_cast<OutfitsHandler*>(this)->GetDragList(category);
}

OutfitInfo* OutfitsHandler::FindOutfit(std::string_view type, int id, bool isPet) {
    return FirstWithId(AskForList(type, isPet), id);
}

DraggableData* OutfitsHandler::FindDrag(std::string_view type, int id) { return FirstWithId(GetDragList(type), id); }

// --- questions -------------------------------------------------------------------------------

bool OutfitsHandler::ShownIsPet() const {
    // setOutfit is typed as a plain Component, hence the cast. With no screen set, or a component
    // that is not a ShownCharacter, the answer is false, meaning the doll.
    const auto* shown = dynamic_cast<const ShownCharacter*>(setOutfit.get());
    return shown && shown->ShowsPet();
}

bool OutfitsHandler::IsIdInList(std::string_view type, int id) const {
    return FirstWithId(AskForList(type, ShownIsPet()), id) != nullptr;
}

// False covers both a locked record and a number the list does not hold. Ask IsIdInList to tell
// them apart, since an item outside the catalogue is free, not locked.
bool OutfitsHandler::CheckIfOutfitIsUnlocked(std::string_view type, int id) const {
    const OutfitInfo* record = FirstWithId(AskForList(type, ShownIsPet()), id);
    return record && record->unlocked;
}

bool OutfitsHandler::CheckIfDragIsUnlocked(std::string_view type, int id) const {
    const DraggableData* record = FirstWithId(GetDragList(type), id);
    return record && record->unlocked;
}

bool OutfitsHandler::CheckIfBackgroundIsUnlocked(int id) const {
    const BackgroundData* record = FirstWithId(&backgroundDatas, id);
    return record && record->unlocked;
}

DraggableData* OutfitsHandler::GetDraggableInfo(int id, std::string_view category) { return FindDrag(category, id); }

BackgroundData* OutfitsHandler::GetBackgroundInfo(int id) { return FirstWithId(&backgroundDatas, id); }

// The index narrows by number alone, so the lambda must still check character and category: a doll
// advert for 118 in Hair must not answer for 118 in Shoes or for the pet.
bool OutfitsHandler::CheckIfIsAdOutfit(int id, std::string_view category, bool isPet) const {
    return outfitsAdsIndex_.Find(outfitsAds, id, [&](const OutfitAD& offer) {
        return offer.isPet == isPet && offer.category == category;
    }) != nullptr;
}

// The first matching offer decides: with 118 in Hair for the doll at 50 and later again at 70, the
// answer is 50, so appending a new price does not replace an earlier one. An offer priced 0 reads
// the same as no offer.
int OutfitsHandler::CheckIfHasPrice(int id, std::string_view category, bool isPet) const {
    const OutfitPrices* offer = outfitsPricesIndex_.Find(
        outfitsPrices, id, [&](const OutfitPrices& o) { return o.isPet == isPet && o.category == category; });
    return offer ? offer->price : 0;
}

bool OutfitsHandler::CheckIfIsAdDrag(int id, std::string_view category) const {
    return dragsAdsIndex_.Find(dragsAds, id, [&](const DragAd& offer) { return offer.category == category; }) !=
           nullptr;
}

int OutfitsHandler::CheckIfHasPriceDrag(int id, std::string_view category) const {
    const DragPrices* offer =
        dragsPricesIndex_.Find(dragsPrices, id, [&](const DragPrices& o) { return o.category == category; });
    return offer ? offer->price : 0;
}

// Background offers have no index and are scanned directly, by number alone.
bool OutfitsHandler::CheckIfIsADBackground(int id) const { return FirstWithId(&backgroundAds, id) != nullptr; }

int OutfitsHandler::CheckIfHasPriceBackground(int id) const {
    const BackgroundPrices* offer = FirstWithId(&backgroundPrices, id);
    return offer ? offer->price : 0;
}

}  // namespace tw
