/*
 * Draws an index by walking a running sum of the positive weights, with a second step that
 * replaces a pick of no weight. Both use the caller's generator, so its seed fixes the results.
 */
#include "platform/wheel/weighted_pick.h"

namespace tw {

int PickWeighted(const std::vector<float>& weights, std::mt19937& random) {
    if (weights.empty()) return -1;
    double total = 0;
    for (float w : weights) total += w > 0 ? w : 0;
    const int count = static_cast<int>(weights.size());
    if (total <= 0) return std::uniform_int_distribution<int>(0, count - 1)(random);
    const double r = std::uniform_real_distribution<double>(0.0, total)(random);
    double cumulative = 0;
    int last = 0;
    // With weights 1, 0 and 3 the total is 4: r = 0.5 gives index 0, r = 2 gives index 2, and
    // index 1 is skipped.
    for (int i = 0; i < count; ++i) {
        if (weights[i] <= 0) continue;
        cumulative += weights[i];
        last = i;
        if (r < cumulative) return i;
    }
    return last;  // r at the very top of the range
}

int SwapZeroWeight(int index, const std::vector<float>& weights, std::mt19937& random) {
    if (index >= 0 && index < static_cast<int>(weights.size()) && weights[index] > 0) return index;
    std::vector<int> positive;
    for (int i = 0; i < static_cast<int>(weights.size()); ++i)
        if (weights[i] > 0) positive.push_back(i);
    if (positive.empty()) return index;
    return positive[std::uniform_int_distribution<std::size_t>(0, positive.size() - 1)(random)];
}

}  // namespace tw
