// A file nested a hundred thousand levels deep (200 KB, far under every size limit) used to
// run the game out of stack at every start. Every reader now refuses it as damaged: the file
// is kept aside, the game starts, and the next save writes a good file in its place.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/storage/files.h"
#include "support/saved_studio.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;

std::string Deep() {
    constexpr int kLevels = 100000;
    return std::string(kLevels, '[') + std::string(kLevels, ']');
}

TEST(DeepNesting, EveryStudioFileIsKeptAsideAndTheGamePlaysOn) {
    SavedStudio studio;
    const fs::path folder = studio.SaveFolder();
    const fs::path prefs = studio.app().options().paths.config / "prefs.json";
    const struct {
        fs::path file;
        std::string text;
    } files[] = {
        {folder / "savegame.save", "{\"coinAmmount\": 5, \"Coat\": " + Deep() + ", \"rollsAmmount\": 1}"},
        {folder / "dollSP.save", "{\"presets\": [" + Deep() + "], \"after\": 1}"},
        {folder / "scenes.save", "{\"scenes\": [{\"objects\": " + Deep() + "}], \"after\": 1}"},
        {prefs, "{\"SawTutorial\": {\"type\": \"int\", \"value\": " + Deep() + "}, \"after\": 1}"},
    };
    studio.Restart([&] {
        for (const auto& f : files) ASSERT_TRUE(WriteFileAtomic(f.file, f.text)) << f.file;
    });

    studio.OpenPresetList();
    studio.SaveCharacter();
    EXPECT_EQ(studio.Presets().size(), 1u);
    studio.ClosePresetList();
    studio.OpenEditor();
    studio.SaveTheScene();
    EXPECT_EQ(studio.Scenes().size(), 1u);
    studio.Restart();
    for (const auto& f : files) {
        SCOPED_TRACE(f.file.filename().string());
        fs::path aside = f.file;
        aside += ".damaged-1";
        EXPECT_EQ(ReadFileText(aside).value_or("").size(), f.text.size());
        EXPECT_TRUE(ParseJson(ReadFileText(f.file).value_or(""))) << "written afresh";
    }
}

}  // namespace
}  // namespace tw::test
