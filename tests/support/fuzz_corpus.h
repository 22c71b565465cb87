#pragma once
// The short form of a fuzz run, for every test run: a target's seeds and seeded mutations of
// each, fed directly (the long form is libFuzzer, see support/fuzz/).
#include <filesystem>
#include <string>
#include <vector>

#include "support/fuzz_targets.h"

namespace tw::fuzz {

// The files of a corpus folder, in name order, and the empty input.
std::vector<std::string> CorpusInputs(const std::filesystem::path& folder);

// Feeds every seed and `mutations` mutations of each to `target`, expecting 0 from each;
// the mutations depend only on `seed`. Answers how many inputs were fed.
int FeedSeedsAndMutations(Target target, const std::vector<std::string>& seeds, int mutations, unsigned seed);

// Values nested far deeper than any file of the game (a member of 100,000 nested lists or
// objects, followed by more members), as a whole file and inside `member` when given: beyond
// libFuzzer's 4,096 bytes, so the long form never reaches them. Each must be refused or read
// without running out of stack.
std::vector<std::string> DeepNestingInputs(const std::string& member = "");
// Feeds them to `target`; answers how many.
int FeedDeepNesting(Target target, const std::string& member = "");

}  // namespace tw::fuzz
