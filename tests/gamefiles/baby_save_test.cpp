// The baby's file: the fridge's amounts come back as written, and a damaged list of amounts is
// named as the problem (the file is then kept aside by the store).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamefiles/baby_save.h"

namespace tw {
namespace {

std::string WithPantry(const std::string& pantry) {
    std::string text = BabySaveToText(BabySave{});
    const std::string empty = "\"pantry\": {}";
    const auto at = text.find(empty);
    EXPECT_NE(at, std::string::npos);
    return text.replace(at, empty.size(), "\"pantry\": " + pantry);
}

TEST(BabySaveFile, ThePantryComesBackAsWritten) {
    BabySave baby;
    baby.pantry = {{"PaoAmmount", 3}, {"MiojoProntoAmmount", 0}, {"ColaAmmount", 2147483647}};
    std::string problem;
    const auto read = ParseBabySave(BabySaveToText(baby), &problem);
    ASSERT_TRUE(read) << problem;
    EXPECT_EQ(read->pantry, baby.pantry);
    const auto old = ParseBabySave(BabySaveToText(BabySave{}), &problem);
    ASSERT_TRUE(old) << problem;
    EXPECT_TRUE(old->pantry.empty()) << "a file from before the fridge: the new pantry applies";
}

// A damaged list of amounts costs only its bad entries: they are named, the good ones and
// the rest of the baby read.
TEST(BabySaveFile, ADamagedPantryIsNamedAndCostsOnlyItsBadEntries) {
    for (const char* pantry : {"[]", "{\"PaoAmmount\": -1}", "{\"PaoAmmount\": 1.5}", "{\"PaoAmmount\": \"3\"}",
                               "{\"\": 2}", "{\"PaoAmmount\": 2147483648}"}) {
        SCOPED_TRACE(pantry);
        std::string problem;
        std::vector<std::string> repairs;
        const bool list = std::string(pantry) == "[]";
        // A good entry beside the bad one (not in the list that is no list of amounts).
        const std::string text = WithPantry(list ? pantry : std::string(pantry).insert(1, "\"ColaAmmount\": 2, "));
        const auto baby = ParseBabySave(text, &problem, &repairs);
        ASSERT_TRUE(baby) << problem;
        ASSERT_EQ(repairs.size(), 1u);
        EXPECT_NE(repairs.front().find("\"pantry\""), std::string::npos) << repairs.front();
        EXPECT_EQ(baby->pantry.count("PaoAmmount"), 0u);
        if (!list) {
            EXPECT_EQ(baby->pantry.at("ColaAmmount"), 2);
        }
    }
}

TEST(BabySaveFile, OnlyATextThatIsNoBabyAtAllIsRefused) {
    for (const char* text : {"", "not json", "[1, 2]", "\"baby\"", "{}", "{\"hat\": 1}"}) {
        SCOPED_TRACE(text);
        std::string problem;
        EXPECT_FALSE(ParseBabySave(text, &problem));
        EXPECT_FALSE(problem.empty());
    }
}

}  // namespace
}  // namespace tw
