// The baby's file: the fridge's amounts come back as written, and a damaged list of amounts is
// named as the problem (the file is then kept aside by the store).
#include <gtest/gtest.h>

#include <string>

#include "catalogue/baby_save.h"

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

TEST(BabySaveFile, ADamagedPantryIsNamed) {
    for (const char* pantry : {"[]", "{\"PaoAmmount\": -1}", "{\"PaoAmmount\": 1.5}", "{\"PaoAmmount\": \"3\"}",
                               "{\"\": 2}", "{\"PaoAmmount\": 2147483648}"}) {
        SCOPED_TRACE(pantry);
        std::string problem;
        EXPECT_FALSE(ParseBabySave(WithPantry(pantry), &problem));
        EXPECT_NE(problem.find("pantry"), std::string::npos) << problem;
    }
}

}  // namespace
}  // namespace tw
