// The six shipped language files: each parses, each has exactly the English file's keys with
// a text for every one, and every field of the text store is among them.
#include <gtest/gtest.h>

#include <set>

#include "localisation/game_text_keys.h"
#include "localisation/language_files.h"
#include "localisation/languages.h"
#include "localisation/scene_texts.h"
#include "platform/render/font_library.h"
#include "platform/storage/utf8.h"
#include "support/temp_app.h"

namespace tw {
namespace {

std::set<std::string> KeysOf(const TextTable& table) {
    std::set<std::string> keys;
    for (const auto& [key, text] : table.texts) keys.insert(key);
    return keys;
}

TEST(LanguageFiles, SixFilesWithTheSameKeysAndATextForEach) {
    testing::TestApp app;
    const std::set<std::string> english = KeysOf(SceneTextTable(*app, kDefaultTextLanguage));
    ASSERT_FALSE(english.empty());
    for (std::string_view key : GameTextKeys::All()) EXPECT_TRUE(english.count(std::string(key))) << key;

    for (Languages language : kAllLanguages) {
        const std::string name(LanguageName(language));
        const auto json = ReadLanguageFile(*app, name + ".json");
        ASSERT_TRUE(json) << name;
        std::string error;
        const auto table = TextTable::Parse(*json, &error);
        ASSERT_TRUE(table) << name << ": " << error;
        EXPECT_TRUE(table->notTexts.empty()) << name;
        EXPECT_EQ(KeysOf(*table), english) << name;
        for (const auto& [key, text] : table->texts) EXPECT_FALSE(text.empty()) << name << ": " << key;
    }
}

// A file name set in the scene becomes part of a path: only a plain lower-case word with
// ".json" is read, anything else is refused with an error line.
TEST(LanguageFiles, OnlyPlainFileNamesAreRead) {
    testing::TestApp app;
    struct Case {
        const char* name;
        bool read;
    };
    for (const Case& c :
         {Case{"italian.json", true}, Case{"../italian.json", false}, Case{"/etc/passwd", false},
          Case{"Italian.json", false}, Case{"italian", false}, Case{".json", false}, Case{"it_IT.json", false}}) {
        LogCapture log(app->log());
        EXPECT_EQ(ReadLanguageFile(*app, c.name).has_value(), c.read) << c.name;
        if (!c.read) {
            EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.name;
        }
    }
}

// Every character the six languages write, in their files, their own names and the first-run
// screen, is drawn by a face of the font chain, plain and bold: no glyph shows as a box.
TEST(LanguageFiles, EveryCharacterHasAGlyph) {
    testing::TestApp app;
    FontLibrary fonts;
    ASSERT_TRUE(fonts.HasFaces()) << "no fonts installed (tools/install-deps)";
    std::string written;
    for (Languages language : kAllLanguages) {
        written += LanguageOwnName(language);
        for (const auto& [key, text] : SceneTextTable(*app, LanguageName(language)).texts) written += text;
    }
    written +=
        "Choose your language This one! Escolha sua Linguagem É esta! Elige tu idioma Éste! "
        "Scegli la tua Lingua Questo! 言語を選んでください これです! 언어를 선택하세요 이 하나!";
    std::set<char32_t> missing;
    for (char32_t c : DecodeUtf8(written))
        for (FontStyle style : {FontStyle::Normal, FontStyle::Bold})
            if (c != U'\n' && !fonts.HasGlyph(c, style)) missing.insert(c);
    EXPECT_TRUE(missing.empty()) << missing.size() << " characters without a glyph, the first U+" << std::hex
                                 << static_cast<unsigned>(missing.empty() ? 0 : *missing.begin());
}

}  // namespace
}  // namespace tw
