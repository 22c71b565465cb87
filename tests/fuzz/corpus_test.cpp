// A short fuzz run on every test run: each target's corpus and seeded mutations of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "fuzz/fuzz_targets.h"
#include "platform/storage/files.h"

namespace tw::fuzz {
namespace {

std::vector<std::string> Corpus(const std::string& target) {
    // The empty input is put in by hand, so every target meets it whatever its folder holds.
    std::vector<std::string> inputs = {""};
    // A missing folder makes the iterator throw, which fails the test. A file that can't be read
    // is skipped. The order of the files is up to the file system.
    const auto folder = std::filesystem::path(TWINKLE_SOURCE_DIR) / "tests/fuzz/corpus" / target;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (auto text = ReadFileText(entry.path())) inputs.push_back(*text);
    return inputs;
}

std::string Mutate(std::string input, std::mt19937& random) {
    static const std::string pieces[] = {",", ":", "True", "\"", "{", "}", "-", "9999999999", " ", "\\u0000",
                                         "\\", "\xFF", "1e308", "nan", "\x89PNG\r\n\x1A\n", "x", "..", "/"};
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < edits; ++i) {
        // The position may equal the length, which lets an insertion land at the end. Overwriting
        // needs a real byte, hence its own check; erasing or cutting at the end is allowed and
        // changes nothing. An erase takes up to 7 bytes and stops at the end of the text.
        const std::size_t at = input.empty() ? 0 : random() % (input.size() + 1);
        switch (random() % 4) {
            case 0: if (at < input.size()) input[at] = static_cast<char>(random()); break;
            case 1: input.insert(at, pieces[random() % std::size(pieces)]); break;
            case 2: input.erase(at, random() % 8); break;
            case 3: input.resize(at); break;
        }
    }
    return input;
}

// `corpus` is both the folder's name and the test's suffix, so it must be unique and hold only
// letters, digits and underscores.
struct NamedTarget {
    const char* corpus;
    Target run;
};

class FuzzCorpus : public ::testing::TestWithParam<NamedTarget> {};

TEST_P(FuzzCorpus, SeedsAndMutationsNeverCrash) {
    const auto inputs = Corpus(GetParam().corpus);
    // The empty input is always there, so this demands at least two readable files.
    ASSERT_GE(inputs.size(), 3u);
    // A fixed seed makes runs repeatable. The generator is shared by all inputs, so adding a file
    // changes the mutations of those after it.
    std::mt19937 random(20261223);
    for (const auto& input : inputs) {
        auto feed = [&](const std::string& bytes) {
            return GetParam().run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        };
        EXPECT_EQ(feed(input), 0);
        for (int i = 0; i < 300; ++i) EXPECT_EQ(feed(Mutate(input, random)), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzCorpus,
                         ::testing::Values(NamedTarget{"save_file", SaveFile}, NamedTarget{"preferences", Preferences},
                                           NamedTarget{"pack_index", PackIndex}, NamedTarget{"png_header", PngHeader},
                                           NamedTarget{"script_line", ScriptLine}),
                         [](const auto& info) { return std::string(info.param.corpus); });

}  // namespace
}  // namespace tw::fuzz
