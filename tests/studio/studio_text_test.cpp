// The text forms of the studio's files: numbers, vectors and outfit strings, read strictly.
#include <gtest/gtest.h>

#include "studio/number_text.h"
#include "studio/preset_look.h"
#include "studio/scene_entries.h"

namespace tw {
namespace {

// ParseWholeNumber has to use up the whole text, so a leading space or plus sign, a trailing
// letter or a decimal part gives nullopt, not the number read so far.
TEST(StudioText, WholeNumbersAreTheWholeText) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // 99999999999 is all digits but larger than an int holds, and it must be refused, not wrapped
    // or clamped.
    for (const Case& c : {Case{"12", 12}, Case{"-3", -3}, Case{"0", 0}, Case{"", std::nullopt}, Case{" 1", std::nullopt},
                          Case{"1x", std::nullopt}, Case{"1.0", std::nullopt}, Case{"99999999999", std::nullopt},
                          Case{"+1", std::nullopt}})
        EXPECT_EQ(ParseWholeNumber(c.text), c.value) << c.text;
}

TEST(StudioText, VectorsHaveTwoDecimalsAndReadBackStrictly) {
    EXPECT_EQ(FormatVector3({12.5f, -3, 130}), "(12.50, -3.00, 130.00)");
    // Rounding comes before the sign is chosen: -0.001 prints as 0.00 without a minus, and 359.999
    // becomes 360.00, not wrapped to 0.
    EXPECT_EQ(FormatVector3({-0.001f, 0.006f, 359.999f}), "(0.00, 0.01, 360.00)");
    EXPECT_EQ(ParseVector3("(12.50, -3.00, 130.00)"), (Vec3{12.5f, -3, 130}));
    EXPECT_EQ(ParseVector3(" 1 , 2,3 "), (Vec3{1, 2, 3}));
    // The brackets may be left out, but an opening one needs its partner. 1e40 is refused because
    // it is beyond the range of a float.
    for (const char* bad : {"(1, 2)", "(1, 2, 3, 4)", "(1, nan, 3)", "(inf, 2, 3)", "(1e40, 2, 3)", "(1,,3)", "(1; 2; 3)",
                            "", "(1, 2, 3"})
        EXPECT_EQ(ParseVector3(bad), std::nullopt) << bad;
}

TEST(StudioText, OutfitStringsNeedTwentyThreeValuesWithWholeNumbers) {
    PresetLook look;
    // Each slot holds its position plus one, so the expected string shows where every slot ends
    // up.
    for (std::size_t i = 0; i < look.slots.size(); ++i) look.slots[i] = static_cast<int>(i) + 1;
    look.hairColor = "AABBCCFF";
    look.backHairColor = "112233FF";
    look.browColor = "445566FF";
    const std::string text = MakeOutfitString(look);
    // Slot value 6 is out of sequence, after the two hair colours: 19 slots, two colours, the 6
    // and the brow colour make 23 values.
    EXPECT_EQ(text, "1@2@3@4@5@7@8@9@10@11@12@13@14@15@16@17@18@19@20@AABBCCFF@112233FF@6@445566FF");
    const auto back = ParseOutfitString(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->slots, look.slots);
    EXPECT_EQ(back->browColor, "445566FF");
    // In turn: no values, 24 values, 22 values, and 23 whose first is "x".
    for (const std::string& bad : {std::string(""), text + "@1", text.substr(0, text.rfind('@')),
                                  "x" + text.substr(1)})
        EXPECT_EQ(ParseOutfitString(bad), std::nullopt) << bad;
}

TEST(StudioText, SceneEntriesReadOrAreSkippedOrStop) {
    using R = ReadEntry::Result;
    struct Case {
        const char* text;
        R result;
    };
    // An unknown first word is skipped, while a known one with a missing field or bad value is
    // malformed. The checks below pick rows by index, so new rows belong at the end.
    const Case cases[] = {
        {"", R::Skip},
        {"picture;1;2", R::Skip},
        {"bodyPreset;doll;3;0;(1.00, 2.00, 3.00);(0.00, 0.00, 90.00);(0.50, 0.50, 0.50)", R::Make},
        {"bodyPreset;doll;3;(1.00, 2.00, 3.00);(0.00, 0.00, 90.00);(0.50, 0.50, 0.50)", R::Malformed},
        {"draggable;Food;4;(0.00, 0.00, 0.00);(0.00, 0.00, 0.00);(1.00, 1.00, 1.00)", R::Make},
        {"draggable;Food;4;(0.00, 0.00, 0.00);(0.00, 0.00, 0.00);(1.00, 1.00, 1.00);FF0000FF", R::Make},
        {"draggable;Nope;4;(0.00, 0.00, 0.00);(0.00, 0.00, 0.00);(1.00, 1.00, 1.00)", R::Malformed},
        {"speech;2;SGk=;(0.00, 0.00, 0.00);(0.00, 0.00, 0.00);(1.00, 1.00, 1.00)", R::Make},
        {"speech;2;SGk;(0.00, 0.00, 0.00);(0.00, 0.00, 0.00);(1.00, 1.00, 1.00)", R::Malformed},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadSceneEntry(c.text).result, c.result) << c.text;
    const ReadEntry balloon = ReadSceneEntry(cases[7].text);
    EXPECT_EQ(balloon.entry.text, "Hi");
    EXPECT_EQ(ReadSceneEntry(cases[2].text).entry.type, "doll");
    EXPECT_EQ(ReadSceneEntry(cases[5].text).entry.tint, "FF0000FF");
}

}  // namespace
}  // namespace tw
