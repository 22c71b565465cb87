// Where wrapped text breaks: Latin and Korean at spaces, Japanese between any two characters
// but never before closing punctuation or a small kana.
#include <gtest/gtest.h>

#include "platform/render/font_library.h"
#include "platform/storage/utf8.h"

namespace tw {
namespace {

TEST(LineBreaks, EachScriptBreaksWhereItsReadersExpect) {
    struct Case {
        const char* text;
        const char* fitsTheBox;  // the box is just wide enough for this
        std::vector<const char*> lines;
    };
    for (const Case& c : {
             Case{"Tocca una categoria", "Tocca una categ", {"Tocca una", "categoria"}},
             Case{"하나씩 꾸며 보세요.", "하나씩 꾸며 보세", {"하나씩 꾸며", "보세요."}},
             Case{"着られるよ。", "着られるよ", {"着られる", "よ。"}},
             Case{"ボタンをタッチ", "ボタンをタ", {"ボタンを", "タッチ"}},
             Case{"これです!", "これです", {"これで", "す!"}},
             Case{"アイテムひとつずつ", "アイテムひと", {"アイテムひと", "つずつ"}},
         }) {
        FontLibrary fonts;
        ASSERT_TRUE(fonts.HasFaces());
        TextRequest request;
        request.pixelSize = 40;
        request.text = c.fitsTheBox;
        request.wrap = false;
        const auto room = fonts.Measure(request);
        ASSERT_TRUE(room) << c.text;
        request.text = c.text;
        request.wrap = true;
        request.boxWidth = room->width + 1;
        request.boxHeight = 400;
        std::vector<std::u32string> expected;
        for (const char* line : c.lines) expected.push_back(DecodeUtf8(line));
        EXPECT_EQ(fonts.WrapLines(request), expected) << c.text;
    }
}

}  // namespace
}  // namespace tw
