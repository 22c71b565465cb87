// The built-in contents and the top-up blocks, counted against the catalogue's published totals.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

#include "catalogue/catalogue_tables.h"
#include "platform/storage/files.h"
#include "support/temp_app.h"

namespace tw {
namespace {

using Kind = CatalogueEntry::Kind;

// A missing file is reported with its path and comes back as an empty text, since an ASSERT cannot
// be used in a function that returns a value. ParseContents refuses an empty text, so SetUp then
// stops there.
std::string DataText(const char* file) {
    testing::TempFolder folder;
    const auto path = testing::TestOptions(folder.path()).paths.data / file;
    auto text = ReadFileText(path);
    EXPECT_TRUE(text) << path;
    return text.value_or("");
}

// Each test gets freshly parsed tables. A failed ASSERT in SetUp keeps the test body from running,
// so the tests can use both tables without checking them first.
class CatalogueTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        auto parsedContents = CatalogueTables::ParseContents(DataText(CatalogueTables::kContentsFile), &error);
        ASSERT_TRUE(parsedContents) << error;
        contents = *parsedContents;
        auto parsedUpdates = CatalogueTables::ParseUpdates(DataText(CatalogueTables::kUpdatesFile), &error);
        ASSERT_TRUE(parsedUpdates) << error;
        updates = *parsedUpdates;
    }
    std::vector<CatalogueEntry> contents;
    std::vector<CatalogueUpdateBlock> updates;
};

// One entry as a comparable key: kind, category, number, advert, price.
using EntryKey = std::tuple<int, std::string, int, bool, int>;
// Offer and price are part of the key, so one item offered in two ways gives two keys: Doll Pants
// 9 has one key with price 20 and another as an advert.
EntryKey KeyOf(const CatalogueEntry& e) { return {static_cast<int>(e.kind), e.category, e.id, e.isAdReward, e.price}; }

// Entries and distinct items are counted apart because an item may be listed twice: 160 + 89 + 84
// + 11 entries make 344, but they name 341 items. Doll, Pet and Prop have one repeat each.
TEST_F(CatalogueTablesTest, BuiltInContentsHaveThePublishedTotals) {
    std::map<Kind, int> entries;
    std::map<Kind, std::set<std::pair<std::string, int>>> items;
    for (const auto& e : contents) {
        ++entries[e.kind];
        items[e.kind].insert({e.category, e.id});
        // Both sides are bools, so this is an exclusive or: an advert entry with a price fails,
        // and so does an entry with neither.
        EXPECT_NE(e.isAdReward, e.price > 0) << e.category << " " << e.id << ": exactly one offer per entry";
    }
    EXPECT_EQ(contents.size(), 344u);
    EXPECT_EQ(entries[Kind::Doll], 160);
    EXPECT_EQ(entries[Kind::Pet], 89);
    EXPECT_EQ(entries[Kind::Prop], 84);
    EXPECT_EQ(entries[Kind::Background], 11);
    EXPECT_EQ(items[Kind::Doll].size(), 159u);
    EXPECT_EQ(items[Kind::Pet].size(), 88u);
    EXPECT_EQ(items[Kind::Prop].size(), 83u);
    EXPECT_EQ(items[Kind::Background].size(), 11u);
}

// Counts distinct numbers, so an item offered both ways is in both the advert and the priced
// column. That is why Doll Pants has 21 items but 17 + 5 = 22 offers, while the repeats in Pet
// Shirt and SmallFurniture stay within one column and add nothing.
TEST_F(CatalogueTablesTest, EachCategoryHasItsItemsAndOffers) {
    struct Row {
        Kind kind;
        const char* category;
        int items, advert, priced;
    };
    const Row rows[] = {
        {Kind::Doll, "BackHair", 3, 3, 0},
        {Kind::Doll, "Coat", 41, 31, 10},
        {Kind::Doll, "Eyes", 7, 4, 3},
        {Kind::Doll, "FullOutfit", 23, 18, 5},
        {Kind::Doll, "Hair", 16, 13, 3},
        {Kind::Doll, "Outfit", 8, 4, 4},
        {Kind::Doll, "Pants", 21, 17, 5},
        {Kind::Doll, "PropHair", 12, 6, 6},
        {Kind::Doll, "Shirt", 6, 0, 6},
        {Kind::Doll, "Shoes", 13, 8, 5},
        {Kind::Doll, "Tail", 9, 6, 3},
        {Kind::Pet, "Coat", 27, 19, 8},
        {Kind::Pet, "Eyes", 8, 8, 0},
        {Kind::Pet, "FullOutfit", 9, 9, 0},
        {Kind::Pet, "Hair", 10, 10, 0},
        {Kind::Pet, "Outfit", 5, 5, 0},
        {Kind::Pet, "PropHair", 9, 9, 0},
        {Kind::Pet, "Shirt", 7, 7, 0},
        {Kind::Pet, "Shoes", 8, 8, 0},
        {Kind::Pet, "Tail", 5, 5, 0},
        {Kind::Prop, "Food", 12, 6, 6},
        {Kind::Prop, "Furniture", 40, 30, 10},
        {Kind::Prop, "SmallFurniture", 26, 15, 11},
        {Kind::Prop, "DraggableShape", 5, 5, 0},
        {Kind::Background, "", 11, 8, 3},
    };
    int categories = 0;
    // The kind belongs to the pair because names such as Coat and Hair occur under both Doll and
    // Pet.
    std::set<std::pair<Kind, std::string>> seen;
    for (const auto& e : contents) seen.insert({e.kind, e.category});
    for (const Row& row : rows) {
        std::set<int> items, advert, priced;
        for (const auto& e : contents) {
            if (e.kind != row.kind || e.category != row.category) continue;
            items.insert(e.id);
            (e.isAdReward ? advert : priced).insert(e.id);
        }
        SCOPED_TRACE(row.category);
        EXPECT_EQ(static_cast<int>(items.size()), row.items);
        EXPECT_EQ(static_cast<int>(advert.size()), row.advert);
        EXPECT_EQ(static_cast<int>(priced.size()), row.priced);
        ++categories;
    }
    // A category without a row makes the set larger than the 25 rows; a row without entries has
    // already failed on its item count.
    EXPECT_EQ(static_cast<int>(seen.size()), categories) << "no category beyond the published ones";
}

TEST_F(CatalogueTablesTest, RepeatedEntriesAreExactlyTheThreeKnownOnes) {
    // The pointers lead into contents, which must not change while this map is in use. Entries
    // stay in table order, so the checks on Pants 9 also fix which of its two offers comes first.
    std::map<std::pair<Kind, std::string>, std::map<int, std::vector<const CatalogueEntry*>>> byItem;
    for (const auto& e : contents) byItem[{e.kind, e.category}][e.id].push_back(&e);
    std::set<std::tuple<Kind, std::string, int>> repeated;
    for (const auto& [key, numbers] : byItem)
        for (const auto& [id, entries] : numbers)
            if (entries.size() > 1) repeated.insert({key.first, key.second, id});
    const std::set<std::tuple<Kind, std::string, int>> expected = {
        {Kind::Doll, "Pants", 9}, {Kind::Pet, "Shirt", 3}, {Kind::Prop, "SmallFurniture", 70}};
    EXPECT_EQ(repeated, expected);
    const auto& pants9 = byItem[{Kind::Doll, "Pants"}][9];
    ASSERT_EQ(pants9.size(), 2u);
    EXPECT_EQ(pants9[0]->price, 20);
    EXPECT_TRUE(pants9[1]->isAdReward);
}

TEST_F(CatalogueTablesTest, PricesInUse) {
    // Whole sets are compared, so a new price fails just as a vanished one does. Backgrounds are
    // kept apart because the key is true for whatever is not a Prop, which would mix their 50 into
    // the clothing prices.
    std::map<bool, std::set<int>> prices;  // clothing or not
    std::set<int> backgroundPrices;
    for (const auto& e : contents) {
        if (e.price <= 0) continue;
        if (e.kind == Kind::Background)
            backgroundPrices.insert(e.price);
        else
            prices[e.kind != Kind::Prop].insert(e.price);
    }
    EXPECT_EQ(prices[true], (std::set<int>{10, 15, 20, 30, 40, 50, 60}));
    EXPECT_EQ(prices[false], (std::set<int>{10, 20, 30, 40, 50}));
    EXPECT_EQ(backgroundPrices, (std::set<int>{50}));
}

TEST_F(CatalogueTablesTest, TopUpBlocksHaveThePublishedSizes) {
    const std::vector<std::pair<std::string, std::size_t>> expected = {
        {"1.0.1", 103}, {"1.0.2", 8},  {"1.0.3", 10}, {"1.0.4", 4},  {"1.0.5", 6},  {"1.0.6", 13}, {"1.0.8", 5},
        {"1.0.10", 96}, {"1.0.11", 8}, {"1.0.12", 9}, {"1.0.13", 9}, {"1.0.16", 4}, {"1.0.17", 2}};
    // Must stop here on a mismatch, since the loop uses one index for both lists. The order counts
    // too: 1.0.10 comes after 1.0.8, which a sort by text would not give.
    ASSERT_EQ(updates.size(), expected.size());
    std::size_t clothing = 0, props = 0;
    for (std::size_t i = 0; i < updates.size(); ++i) {
        EXPECT_EQ(updates[i].version, expected[i].first);
        EXPECT_EQ(updates[i].entries.size(), expected[i].second) << updates[i].version;
        for (const auto& e : updates[i].entries) (e.kind == Kind::Prop ? props : clothing)++;
    }
    EXPECT_EQ(clothing + props, 277u);
    EXPECT_EQ(clothing, 249u);
    EXPECT_EQ(props, 28u);
}

// Multisets keep the number of copies, so an entry repeated in the built-in clothing must be
// repeated in the blocks as well. Clothing has to match in both directions; a prop in a block only
// has to exist among the built-in entries with the same offer.
TEST_F(CatalogueTablesTest, EveryBuiltInClothingEntryIsInExactlyOneBlockWithTheSameOffer) {
    std::multiset<EntryKey> builtInClothing, blockClothing, builtInAll;
    for (const auto& e : contents) {
        builtInAll.insert(KeyOf(e));
        if (e.kind == Kind::Doll || e.kind == Kind::Pet) builtInClothing.insert(KeyOf(e));
    }
    for (const auto& block : updates)
        for (const auto& e : block.entries) {
            EXPECT_TRUE(builtInAll.count(KeyOf(e))) << block.version << " " << e.category << " " << e.id;
            if (e.kind == Kind::Doll || e.kind == Kind::Pet) blockClothing.insert(KeyOf(e));
        }
    EXPECT_EQ(blockClothing, builtInClothing);
}

TEST(CatalogueTablesParse, RejectsTablesOfTheWrongShape) {
    const char* broken[] = {
        "",
        "[]",
        R"({"groups": 3})",
        R"({"groups": [{"kind": "cat", "category": "Coat", "items": [1]}]})",
        R"({"groups": [{"kind": "doll", "items": [1]}]})",
        R"({"groups": [{"kind": "doll", "category": "Coat", "items": [[1, 0]]}]})",
        R"({"groups": [{"kind": "doll", "category": "Coat", "items": ["7"]}]})",
    };
    for (const char* text : broken) {
        std::string error;
        EXPECT_FALSE(CatalogueTables::ParseContents(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    std::string error;
    EXPECT_FALSE(CatalogueTables::ParseUpdates(
        R"({"blocks": [{"version": "1.0.1", "groups": [{"kind": "background", "items": [2]}]}]})", &error));
}

}  // namespace
}  // namespace tw
