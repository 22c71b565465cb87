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

}  // namespace tw::fuzz
