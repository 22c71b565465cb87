/*
 * Checks the order CompareVersions gives dotted version strings, pair by pair from a table.
 */
#include <gtest/gtest.h>

#include "gamefiles/version_number.h"

namespace tw {
namespace {

TEST(VersionNumber, ComparesComponentsAsNumbers) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    // Missing components count as zero, so "1.0" equals "1.0.0" and "" equals "0".
    const Case cases[] = {
        {"1.0.10", "1.0.9", 1}, {"1.0.9", "1.0.10", -1}, {"1.0.17", "1.0.17", 0}, {"1.0", "1.0.0", 0},
        {"1.1", "1.0.30", 1},   {"2", "1.99.99", 1},     {"1.0.1", "1.0.01", 0},  {"", "0", 0},
    };
    for (const Case& c : cases) {
        const int result = CompareVersions(c.a, c.b);
        // Only the sign is compared: a result of 5 becomes 1 - 0 = 1.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " vs " << c.b;
    }
}

}  // namespace
}  // namespace tw
