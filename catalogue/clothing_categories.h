#pragma once
// The clothing categories of both characters, one row each, and the prop kinds, by the names
// that travel as text (list names, save members, offers). Every list of categories in the game
// reads the table; the tables of members named after the categories (the save record, the
// catalogue's lists, the screen's slots) are checked against it when they compile.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tw {

enum class DollClotheParts {
    NONE = 0,
    BackHair = 1,
    Blush = 2,
    Body = 3,
    Coat = 4,
    Eyes = 5,
    FaceProp = 6,
    FullOutfit = 7,
    Glasses = 8,
    Hair = 9,
    Head = 10,
    Mouth = 11,
    Neck = 12,
    Outfit = 13,
    Pants = 14,
    PropHair = 15,
    Shirt = 16,
    Shoes = 17,
    Socks = 18,
    Tail = 19,
    Eyebrows = 20,
};

inline constexpr int kClothingCategoryCount = 20;

// Piece numbers of the doll and of the pet; 0 is the empty slot.
struct ClothingPieceNumbers {
    int doll;
    int pet;
};

// Where a category's slot is drawn in each body.
struct ClothingLayer {
    int order;                // among the body's 20 slots; later is in front
    std::string_view inside;  // path of the slot it moves with, inside the body; "" for the body
    int sortingOrder;         // a canvas of its own over the body's order; 0 for none
};

struct ClothingCategory {
    DollClotheParts part;
    std::string_view name;              // the DollClotheParts member name
    int saveOrder;                      // the catalogue's lists and the save file's members (Eyebrows after Eyes)
    int barOrder;                       // the studio's category bars: face and hair, then clothes, then extras
    bool tinted;                        // drawn white to take the hair or brow colour
    bool removable;                     // its list starts with the remove-item icon
    bool marksNew;                      // has lists of new pieces (the brows never had any)
    ClothingPieceNumbers defaultPiece;  // worn after a reset (pants, shirt, shoes, body: also after an outfit)
    ClothingLayer layer;
};

// The member and its exact spelling, so the name cannot drift from the enumeration.
#define TW_CLOTHING_PART(member) DollClotheParts::member, #member

// In enumeration order.
inline constexpr std::array<ClothingCategory, kClothingCategoryCount> kClothingCategories{{
    // part, name              save bar  tinted removable new    default    layer
    {TW_CLOTHING_PART(BackHair), 0, 1, true, true, true, {0, 0}, {1, "", 0}},
    {TW_CLOTHING_PART(Blush), 1, 6, false, true, true, {1, 1}, {4, "Body/Head", 0}},
    {TW_CLOTHING_PART(Body), 2, 19, false, false, true, {1, 1}, {2, "", 0}},
    {TW_CLOTHING_PART(Coat), 3, 11, false, true, true, {0, 0}, {13, "Shirt", 6}},
    {TW_CLOTHING_PART(Eyes), 4, 3, false, true, true, {7, 1}, {5, "Body/Head", 0}},
    {TW_CLOTHING_PART(FaceProp), 6, 17, false, true, true, {0, 0}, {8, "Body/Head", 0}},
    {TW_CLOTHING_PART(FullOutfit), 7, 10, false, true, true, {0, 0}, {14, "", 0}},
    {TW_CLOTHING_PART(Glasses), 8, 15, false, true, true, {0, 0}, {18, "Hair", 0}},
    {TW_CLOTHING_PART(Hair), 9, 0, true, true, true, {49, 1}, {17, "", 7}},
    {TW_CLOTHING_PART(Head), 10, 2, false, false, true, {1, 1}, {3, "Body", 0}},
    {TW_CLOTHING_PART(Mouth), 11, 5, false, true, true, {1, 1}, {7, "Body/Head", 0}},
    {TW_CLOTHING_PART(Neck), 12, 14, false, true, true, {0, 0}, {16, "", 0}},
    {TW_CLOTHING_PART(Outfit), 13, 9, false, true, true, {0, 0}, {15, "", 6}},
    {TW_CLOTHING_PART(Pants), 14, 8, false, false, true, {1, 2}, {10, "Socks", 0}},
    {TW_CLOTHING_PART(PropHair), 15, 16, false, true, true, {0, 0}, {19, "Hair", 0}},
    {TW_CLOTHING_PART(Shirt), 16, 7, false, true, true, {53, 1}, {12, "", 0}},
    {TW_CLOTHING_PART(Shoes), 17, 12, false, true, true, {1, 27}, {11, "Socks", 0}},
    {TW_CLOTHING_PART(Socks), 18, 13, false, true, true, {0, 0}, {9, "", 0}},
    {TW_CLOTHING_PART(Tail), 19, 18, false, true, true, {0, 0}, {0, "", 0}},
    {TW_CLOTHING_PART(Eyebrows), 5, 4, true, true, false, {1, 1}, {6, "Body/Head", 0}},
}};

#undef TW_CLOTHING_PART

namespace clothing_categories_detail {

using OrderColumn = int (*)(const ClothingCategory&);
constexpr int SaveOrder(const ClothingCategory& c) { return c.saveOrder; }
constexpr int BarOrder(const ClothingCategory& c) { return c.barOrder; }
constexpr int LayerOrder(const ClothingCategory& c) { return c.layer.order; }

// The rows sorted by one of the order columns.
constexpr std::array<ClothingCategory, kClothingCategoryCount> SortedBy(OrderColumn key) {
    std::array<ClothingCategory, kClothingCategoryCount> rows = kClothingCategories;
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (const ClothingCategory& row : kClothingCategories)
            if (key(row) == static_cast<int>(i)) rows[i] = row;
    return rows;
}

// Every position 0..19 taken exactly once.
constexpr bool IsPermutation(OrderColumn key) {
    for (int position = 0; position < kClothingCategoryCount; ++position) {
        int count = 0;
        for (const ClothingCategory& row : kClothingCategories) count += key(row) == position ? 1 : 0;
        if (count != 1) return false;
    }
    return true;
}

constexpr bool InEnumerationOrder() {
    for (std::size_t i = 0; i < kClothingCategories.size(); ++i)
        if (static_cast<int>(kClothingCategories[i].part) != static_cast<int>(i) + 1) return false;
    return true;
}

// An index, not a pointer: g++ 12 with the undefined-behaviour sanitizer cannot compare a
// pointer into the table with null at compile time.
constexpr int IndexOf(std::string_view name) {
    for (std::size_t i = 0; i < kClothingCategories.size(); ++i)
        if (kClothingCategories[i].name == name) return static_cast<int>(i);
    return -1;
}

// A slot is built after the slot it is nested in.
constexpr bool NestedAfterTheirParents() {
    for (const ClothingCategory& row : kClothingCategories) {
        if (row.layer.inside.empty()) continue;
        const std::size_t slash = row.layer.inside.rfind('/');
        const auto parentName = slash == std::string_view::npos ? row.layer.inside : row.layer.inside.substr(slash + 1);
        const int parent = IndexOf(parentName);
        if (parent < 0 || kClothingCategories[static_cast<std::size_t>(parent)].layer.order >= row.layer.order)
            return false;
    }
    return true;
}

}  // namespace clothing_categories_detail

static_assert(clothing_categories_detail::InEnumerationOrder());
static_assert(clothing_categories_detail::IsPermutation(clothing_categories_detail::SaveOrder));
static_assert(clothing_categories_detail::IsPermutation(clothing_categories_detail::BarOrder));
static_assert(clothing_categories_detail::IsPermutation(clothing_categories_detail::LayerOrder));
static_assert(clothing_categories_detail::NestedAfterTheirParents());

inline constexpr auto kClothingSaveOrder = clothing_categories_detail::SortedBy(clothing_categories_detail::SaveOrder);
inline constexpr auto kClothingBarOrder = clothing_categories_detail::SortedBy(clothing_categories_detail::BarOrder);
inline constexpr auto kClothingLayerOrder =
    clothing_categories_detail::SortedBy(clothing_categories_detail::LayerOrder);

// The row of that exact (case-sensitive) name; null for "NONE" and anything else.
constexpr const ClothingCategory* FindClothingCategory(std::string_view name) {
    const int index = clothing_categories_detail::IndexOf(name);
    return index < 0 ? nullptr : &kClothingCategories[static_cast<std::size_t>(index)];
}

inline constexpr std::string_view DollClothePartName(DollClotheParts part) {
    const auto value = static_cast<int>(part);
    if (value == 0) return "NONE";
    return value > 0 && value <= kClothingCategoryCount ? kClothingCategories[value - 1].name : std::string_view{};
}

// The member of that exact (case-sensitive) name; nullopt for "NONE" and anything else.
inline constexpr std::optional<DollClotheParts> ParseDollClothePart(std::string_view name) {
    const int index = clothing_categories_detail::IndexOf(name);
    if (index < 0) return std::nullopt;
    return kClothingCategories[static_cast<std::size_t>(index)].part;
}

// The category names in save order.
inline constexpr auto kClothingListOrder = [] {
    std::array<std::string_view, kClothingCategoryCount> names{};
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = kClothingSaveOrder[i].name;
    return names;
}();

// A doll member and a pet member of `Owner` named after one category ("Coat", "BabyCoat").
template <class Owner, class Value>
struct ClothingMembers {
    std::string_view category;
    std::string_view petName;
    Value Owner::*doll;
    Value Owner::*pet;
};

// The members of `Owner` named after the 20 categories, in save order. The names are the
// members' own spellings; check them with FollowsClothingSaveOrder next to each use.
#define TW_CLOTHING_MEMBER(Owner, category) \
    { #category, "Baby" #category, &Owner::category, &Owner::Baby##category }
#define TW_CLOTHING_MEMBERS(Owner, Value)                                                                              \
    std::array<::tw::ClothingMembers<Owner, Value>, ::tw::kClothingCategoryCount> {                                    \
        {                                                                                                              \
            TW_CLOTHING_MEMBER(Owner, BackHair), TW_CLOTHING_MEMBER(Owner, Blush), TW_CLOTHING_MEMBER(Owner, Body),    \
                TW_CLOTHING_MEMBER(Owner, Coat), TW_CLOTHING_MEMBER(Owner, Eyes), TW_CLOTHING_MEMBER(Owner, Eyebrows), \
                TW_CLOTHING_MEMBER(Owner, FaceProp), TW_CLOTHING_MEMBER(Owner, FullOutfit),                            \
                TW_CLOTHING_MEMBER(Owner, Glasses), TW_CLOTHING_MEMBER(Owner, Hair), TW_CLOTHING_MEMBER(Owner, Head),  \
                TW_CLOTHING_MEMBER(Owner, Mouth), TW_CLOTHING_MEMBER(Owner, Neck), TW_CLOTHING_MEMBER(Owner, Outfit),  \
                TW_CLOTHING_MEMBER(Owner, Pants), TW_CLOTHING_MEMBER(Owner, PropHair),                                 \
                TW_CLOTHING_MEMBER(Owner, Shirt), TW_CLOTHING_MEMBER(Owner, Shoes), TW_CLOTHING_MEMBER(Owner, Socks),  \
                TW_CLOTHING_MEMBER(Owner, Tail),                                                                       \
        }                                                                                                              \
    }

// True when the rows' names (`category`, and `petName` as "Baby" + category) follow the save order.
template <class Row, std::size_t N>
constexpr bool FollowsClothingSaveOrder(const std::array<Row, N>& rows) {
    if (N != kClothingSaveOrder.size()) return false;
    for (std::size_t i = 0; i < N; ++i) {
        const std::string_view petName = rows[i].petName;
        if (rows[i].category != kClothingSaveOrder[i].name || !petName.starts_with("Baby") ||
            petName.substr(4) != kClothingSaveOrder[i].name)
            return false;
    }
    return true;
}

// Prop kinds, as the dress-up screen's DraggableTypes names them (NONE excluded), in the
// order of the catalogue's prop lists and the save file.
inline constexpr std::array<std::string_view, 5> kDraggableKindNames = {"Food", "Furniture", "SmallFurniture",
                                                                        "SpeechBalloon", "DraggableShape"};

}  // namespace tw
