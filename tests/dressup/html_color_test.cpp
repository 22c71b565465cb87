/*
 * Parses a table of colour strings and writes each accepted one back as stored text, so that
 * reading and writing are checked together.
 */
#include <gtest/gtest.h>

#include "dressup/html_color.h"

namespace tw::test {
namespace {

TEST(HtmlColor, ReadsTheFormsTheGameStores) {
    struct Case {
        const char* text;
        const char* stored;  // null: does not parse
    };
    // In the short forms each digit is doubled: `#F0A` becomes FF, 00, AA, with alpha FF when none
    // is given, and `#F0A8` ends in 88.
    const Case cases[] = {
        {"#FFB08D", "FFB08DFF"}, {"#ffb08d80", "FFB08D80"}, {"#F0A", "FF00AAFF"}, {"#F0A8", "FF00AA88"},
        {"FFB08D", nullptr},     {"#FFB08", nullptr},       {"#GGB08D", nullptr}, {"#", nullptr},
        {"", nullptr},           {"#FFB08D00FF", nullptr},  {"#red", nullptr},
    };
    for (const Case& c : cases) {
        const auto colour = ParseHtmlColor(c.text);
        if (!c.stored) {
            EXPECT_FALSE(colour) << c.text;
            continue;
        }
        ASSERT_TRUE(colour) << c.text;
        EXPECT_EQ(ColorToStoredText(*colour), c.stored) << c.text;
    }
}

}  // namespace
}  // namespace tw::test
