// The pantry table (data/pantry.json): the shipped one is whole, a damaged one is refused with
// what is wrong, and the game without a table opens the care scene with an empty pantry and a
// line in the log. Its reader's corpus replays with mutations here too.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "care/inventory.h"
#include "care/pantry_table.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"
#include "support/care_fixture.h"
#include "support/fuzz_corpus.h"
#include "support/fuzz_targets.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;

// Feeds pantry JSON to PantryTable::Parse, which gives back a table or, when it refuses, nothing
// and a text naming the problem. The shipped file is the base throughout: it is checked as it is,
// then damaged in one place per case and turned back into text, so each case passes through the
// same reader. The scene test runs the game on a copy of the data folder without the file, and the
// last tests feed the reader mutated and deeply nested input.
std::string Shipped() { return ReadFileText(fs::path(TWINKLE_SOURCE_DIR) / "data/pantry.json").value_or(""); }

TEST(PantryTable, TheShippedTableIsWhole) {
    std::string problem;
    const auto table = PantryTable::Parse(Shipped(), &problem);
    ASSERT_TRUE(table) << problem;
    // The table holds 64 amounts, and two of them are kept out of the fridge.
    EXPECT_EQ(table->FridgeItems().size(), 62u);
    // The store's aisles in their order, with how many goods each sells.
    const std::pair<const char*, std::size_t> aisles[] = {{"Bebidas", 5},    {"Carnes", 4},     {"Hortifruti", 12},
                                                          {"Laticinios", 5}, {"Mercearia", 10}, {"Padaria", 2}};
    // Checked first, since the loop uses one index for both lists and would run past the shorter
    // one if they differed.
    ASSERT_EQ(PantryTable::kAisles.size(), std::size(aisles));
    for (std::size_t a = 0; a < std::size(aisles); ++a) {
        EXPECT_EQ(PantryTable::kAisles[a].name, std::string_view(aisles[a].first));
        EXPECT_EQ(table->aisleGoods[a].size(), aisles[a].second) << aisles[a].first;
    }
}

TEST(PantryTable, ADamagedTableIsRefusedWithWhatIsWrong) {
    struct Case {
        const char* what;
        // A plain function pointer, which works because the lambdas below capture nothing. Each
        // edits the parsed table in place.
        void (*damage)(Json&);
        // Only a fragment to look for, so the rest of the message may be reworded freely.
        const char* problem;
    };
    // Padaria ships with two goods: erasing one leaves it short, and writing PaoAmmount over the
    // second sells that good twice. Taking one more amount out of the fridge leaves 61 where 62
    // are required.
    const Case cases[] = {
        {"an amount missing", [](Json& t) { t["items"].erase("PaoAmmount"); }, "64 amounts"},
        {"a price below one", [](Json& t) { t["items"]["PaoAmmount"]["price"] = 0; }, "\"price\""},
        {"a name that is not text", [](Json& t) { t["items"]["PaoAmmount"]["name"] = 3; }, "name"},
        {"a shelf one short", [](Json& t) { t["aisles"]["Padaria"].erase(0); }, "Padaria"},
        {"a good sold twice", [](Json& t) { t["aisles"]["Padaria"][1] = "PaoAmmount"; }, "sold twice"},
        {"a priced good on no shelf", [](Json& t) { t["items"]["TacoAmmount"]["price"] = 9; }, "no aisle"},
        {"one more left out of the fridge", [](Json& t) { t["items"]["PaoAmmount"]["fridge"] = false; }, "62"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Parsed afresh for each case, so the damage of one never adds to the next.
        Json table = *ParseJson(Shipped());
        c.damage(table);
        std::string problem;
        EXPECT_FALSE(PantryTable::Parse(table.dump(), &problem));
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
}

TEST(PantryTable, WithoutATableTheCareSceneOpensWithAnEmptyPantry) {
    // The game's data tables, less the pantry's.
    testing::TempFolder folder;
    const fs::path tables = folder.path() / "tables";
    // The removal below works on this copy, leaving the project's own data folder untouched.
    fs::copy(testing::TestOptions(folder.path()).paths.data, tables, fs::copy_options::recursive);
    fs::remove(tables / "pantry.json");
    CareGame game(true, tables);
    game.Open();
    EXPECT_TRUE(game.log().Contains(LogLevel::Error, "Pantry table missing"));
    Inventory& inventory = *game.Object("TamagoHandler").GetComponent<Inventory>();
    EXPECT_TRUE(inventory.items.empty());
    // The amounts still exist without a table, each at zero; it is the list of items and the
    // store's shelf that stay empty.
    for (int amount : inventory.amounts) EXPECT_EQ(amount, 0);
    EXPECT_EQ(game.Object("Canvas/UI/Lojinha/Panel/Shelf/Viewport/Content").childCount(), 0);
}

TEST(PantryTableFuzz, SeedsAndMutationsNeverCrash) {
    const auto seeds = fuzz::CorpusInputs(fs::path(TWINKLE_SOURCE_DIR) / "tests/care/fuzz/pantry_corpus");
    // Guards against a corpus folder that is missing or nearly empty, with which the run below
    // would prove little.
    ASSERT_GE(seeds.size(), 2u);
    EXPECT_GT(fuzz::FeedSeedsAndMutations(fuzz::PantryTableText, seeds, 300, 4242), 500);
}

TEST(PantryTableFuzz, DeepNestingIsRefusedWithoutCrashing) {
    EXPECT_GE(fuzz::FeedDeepNesting(fuzz::PantryTableText, "items"), 4);
}

}  // namespace
}  // namespace tw::test
