#pragma once
// The prize wheel's choice: a segment at random with probability proportional to its
// weight; a chosen segment of weight 0 is swapped for a random segment of non-zero weight.
#include <random>
#include <vector>

namespace tw {

// An index proportional to the weights (negative weights count as 0); uniform when no
// weight is positive. -1 for an empty list.
int PickWeighted(const std::vector<float>& weights, std::mt19937& random);
// `index` if its weight is positive, else a uniformly chosen index of positive weight
// (or `index` itself when there is none).
int SwapZeroWeight(int index, const std::vector<float>& weights, std::mt19937& random);

}  // namespace tw
