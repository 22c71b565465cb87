// A short fuzz run on every test run: seeds and their mutations through the fuzz target.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "catalogue/save_record.h"
#include "platform/storage/files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace tw {
namespace {

int Feed(const std::string& input) {
    return LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

std::vector<std::string> Seeds() {
    Save save;
    save.coinAmmount = 120;
    save.Coat = "118:doll:False,116:doll:True";
    save.BabyShirt = "3:pet:False,3:pet:True";
    save.Food = "1:Food:True";
    save.backgroundDatas = "2:False,13:True";
    save.ammountOfWheelSpins = 1;
    std::vector<std::string> seeds = {SaveToText(save), "", "{}", "[", "\xff\xfe{\"Coat\":\"\xc3\x28\"}"};
    const auto corpus = std::filesystem::path(TWINKLE_SOURCE_DIR) / "tests/catalogue/fuzz/corpus";
    for (const auto& entry : std::filesystem::directory_iterator(corpus))
        if (auto text = ReadFileText(entry.path())) seeds.push_back(*text);
    return seeds;
}

std::string Mutate(std::string input, std::mt19937& random) {
    static const std::string pieces[] = {",", ":", "True", "\"", "{", "}", "-", "9999999999", " ", "\\u0000", "\\"};
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < edits; ++i) {
        const std::size_t at = input.empty() ? 0 : random() % (input.size() + 1);
        switch (random() % 4) {
            case 0: if (!input.empty() && at < input.size()) input[at] = static_cast<char>(random()); break;
            case 1: input.insert(at, pieces[random() % std::size(pieces)]); break;
            case 2: input.erase(at, random() % 8); break;
            case 3: input.resize(at); break;
        }
    }
    return input;
}

TEST(SaveReaderFuzz, SeedsAndMutationsNeverCrash) {
    const auto seeds = Seeds();
    ASSERT_GE(seeds.size(), 8u);
    std::mt19937 random(424242);
    int runs = 0;
    for (const auto& seed : seeds) {
        EXPECT_EQ(Feed(seed), 0);
        for (int i = 0; i < 400; ++i, ++runs) EXPECT_EQ(Feed(Mutate(seed, random)), 0);
    }
    EXPECT_GT(runs, 3000);
}

}  // namespace
}  // namespace tw
