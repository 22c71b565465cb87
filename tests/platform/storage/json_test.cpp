/*
 * Checks JSON text in both directions. Values written with indentation are compared whole or
 * searched for raw UTF-8; text read back must give the same value or, when malformed or nested too
 * deeply, an empty optional instead of an exception. Member order, indent width and unescaped
 * letters are pinned along with the values. The tests share no state, so their order does not
 * matter.
 */
#include "platform/storage/json.h"

#include <gtest/gtest.h>

#include <string>

namespace tw {
namespace {

TEST(Json, IndentsWithFourSpacesAndKeepsMemberOrder) {
    Json record;
    record["coinAmmount"] = 120;
    record["executeOnce"] = true;
    record["BackHair"] = "118:doll:False";
    EXPECT_EQ(ToIndentedJson(record),
              "{\n"
              "    \"coinAmmount\": 120,\n"
              "    \"executeOnce\": true,\n"
              "    \"BackHair\": \"118:doll:False\"\n"
              "}");
}

TEST(Json, IndentsWithTheGivenWidth) {
    const Json document = {{"presets", Json::array({Json{{"presetId", 1}, {"hairColor", "FFFFFFFF"}}})}};
    EXPECT_EQ(ToIndentedJson(document, 2),
              "{\n"
              "  \"presets\": [\n"
              "    {\n"
              "      \"presetId\": 1,\n"
              "      \"hairColor\": \"FFFFFFFF\"\n"
              "    }\n"
              "  ]\n"
              "}");
}

TEST(Json, WritesTextAsReadableUtf8) {
    const Json record = {{"name", "\xE3\x81\xB2\xE3\x82\x88\xE3\x81\x93 \xC3\xA9t\xC3\xA9"}};
    const std::string text = ToIndentedJson(record);
    EXPECT_NE(text.find("\xE3\x81\xB2\xE3\x82\x88\xE3\x81\x93 \xC3\xA9t\xC3\xA9"), std::string::npos);
    EXPECT_EQ(text.find("\\u"), std::string::npos);
}

TEST(Json, WritesBrokenUtf8AsReplacementInsteadOfFailing) {
    // 0xC3 opens a two-byte UTF-8 sequence that never finishes. The writer puts U+FFFD (EF BF BD)
    // in its place, so the text parses again, but the original byte is lost.
    const Json record = {{"name", "ab\xC3"}};
    std::string text;
    ASSERT_NO_THROW(text = ToIndentedJson(record));
    const auto parsed = ParseJson(text);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ((*parsed)["name"], "ab\xEF\xBF\xBD");
}

TEST(Json, ParsesBackWhatItWrites) {
    const Json document = {{"b", 1}, {"a", Json::array({1.5, "x", nullptr, false})}};
    const auto parsed = ParseJson(ToIndentedJson(document));
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, document);
    // "b" was added before "a", so a reader that sorted its members would fail here.
    EXPECT_EQ(parsed->begin().key(), "b");
}

// Nesting is counted outside strings; at the limit a value reads, one level past it does not,
// and a hundred thousand levels are refused without running out of stack.
TEST(Json, NestingDeeperThanTheLimitIsRefused) {
    auto lists = [](int levels) { return std::string(levels, '[') + std::string(levels, ']'); };
    EXPECT_TRUE(ParseJson(lists(kMaxJsonDepth)));
    EXPECT_FALSE(ParseJson(lists(kMaxJsonDepth + 1)));
    EXPECT_FALSE(ParseJson("{\"a\": " + lists(100000) + ", \"b\": 1}"));
    // The escaped quote must not end the string: the "{" after it is still text and adds no level.
    EXPECT_TRUE(ParseJson("{\"a\": \"" + std::string(100000, '[') + "\\\"{\"}"));

    // The empty array is already one level and each pass wraps one more around it, ending at
    // kMaxJsonDepth + 1; deep[0] takes one off and sits exactly at the limit.
    Json deep = Json::array();
    for (int i = 0; i < kMaxJsonDepth; ++i) deep = Json::array({std::move(deep)});
    EXPECT_FALSE(NestedWithinLimit(deep));
    EXPECT_TRUE(NestedWithinLimit(deep[0]));
}

TEST(Json, MalformedTextGivesNothing) {
    const std::string kBad[] = {
        "",
        "{",
        "{\"a\":}",
        "[1, 2",
        "{\"a\": 1} trailing",
        "nul",
        "\"ab\xC3\"",              // a string that is not UTF-8
        std::string(100000, '['),  // deep and unfinished
    };
    for (const auto& text : kBad) {
        EXPECT_EQ(ParseJson(text), std::nullopt) << text.substr(0, 20);
    }
}

}  // namespace
}  // namespace tw
