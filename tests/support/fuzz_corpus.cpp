/*
 * Drives a fuzz target directly from a test, without a fuzzing engine. Corpus files are read into
 * a list of seeds, and each seed is fed as it is and then in altered copies drawn from one seeded
 * generator. A second path builds deeply nested JSON in memory and feeds that instead. In both, a
 * non-zero answer is recorded as a test failure and feeding continues.
 */
#include "support/fuzz_corpus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/storage/files.h"

namespace tw::fuzz {

namespace {

// Pieces that reach the readers' edges: separators, flags, huge and odd numbers, escapes,
// bytes that are not UTF-8, a picture's signature, path steps.
std::string Mutate(std::string input, std::mt19937& random) {
    static const std::string pieces[] = {",",  ":",    "True",       "\"",  "{",
                                         "}",  "-",    "9999999999", " ",   "\\u0000",
                                         "\\", "\xFF", "1e308",      "nan", "\x89PNG\r\n\x1A\n",
                                         "x",  "..",   "/"};
    // One to four edits, each applied to the result of the one before.
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < edits; ++i) {
        // The position may equal the length, which insert, erase and resize accept as the end;
        // only the overwrite has to check for it. On empty input the position is 0 and no random
        // number is drawn.
        const std::size_t at = input.empty() ? 0 : random() % (input.size() + 1);
        switch (random() % 4) {
            case 0:
                if (at < input.size()) input[at] = static_cast<char>(random());
                break;
            case 1:
                input.insert(at, pieces[random() % std::size(pieces)]);
                break;
            case 2:
                // Removes up to seven bytes; erase stops at the end of the text by itself.
                input.erase(at, random() % 8);
                break;
            case 3:
                input.resize(at);
                break;
        }
    }
    return input;
}

}  // namespace

std::vector<std::string> CorpusInputs(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    // Directory order is unspecified. Sorting keeps each file paired with the same stretch of
    // random numbers on every machine.
    std::sort(files.begin(), files.end());
    std::vector<std::string> inputs = {""};
    for (const auto& file : files)
        if (auto text = ReadFileText(file)) inputs.push_back(*text);
    return inputs;
}

int FeedSeedsAndMutations(Target target, const std::vector<std::string>& seeds, int mutations, unsigned seed) {
    auto feed = [&](const std::string& bytes) {
        return target(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    };
    // One generator serves all seeds in turn, so adding or changing a seed also changes the
    // mutations of those after it. Three seeds with 10 mutations each give 33 inputs.
    std::mt19937 random(seed);
    int fed = 0;
    for (const auto& input : seeds) {
        EXPECT_EQ(feed(input), 0) << "seed of " << input.size() << " bytes";
        ++fed;
        for (int i = 0; i < mutations; ++i, ++fed) {
            const std::string mutated = Mutate(input, random);
            EXPECT_EQ(feed(mutated), 0) << "mutation of " << mutated.size() << " bytes";
        }
    }
    return fed;
}

// Answers four inputs, or six when a member is named. The bare lists take 200,000 bytes and the
// bare objects 600,001.
std::vector<std::string> DeepNestingInputs(const std::string& member) {
    constexpr int kLevels = 100000;
    const std::string lists = std::string(kLevels, '[') + std::string(kLevels, ']');
    std::string objects;
    for (int i = 0; i < kLevels; ++i) objects += "{\"a\":";
    objects += "1" + std::string(kLevels, '}');
    std::vector<std::string> inputs = {lists, objects};
    // The cast gives both pointers the same type, which the braced list needs.
    for (const std::string* deep : {&lists, static_cast<const std::string*>(&objects)}) {
        inputs.push_back("{\"deep\": " + *deep + ", \"after\": 1, \"more\": \"x\"}");
        if (!member.empty()) inputs.push_back("{\"" + member + "\": [" + *deep + "], \"after\": 1}");
    }
    return inputs;
}

int FeedDeepNesting(Target target, const std::string& member) {
    const auto inputs = DeepNestingInputs(member);
    for (const std::string& input : inputs)
        EXPECT_EQ(target(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()), 0);
    return static_cast<int>(inputs.size());
}

}  // namespace tw::fuzz
