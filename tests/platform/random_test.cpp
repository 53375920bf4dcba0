/*
 * Checks the generator's whole-number and float ranges by drawing thousands of values from fixed
 * seeds, so a failure repeats on the next run.
 */
#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <set>

TEST(Random, IntegersCoverTheRangeWithTheUpperBoundExcluded) {
    engine::Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
    EXPECT_EQ(r.range(5, 5), 5) << "an empty range gives its lower bound";
    EXPECT_EQ(r.range(-4, -3), -4);
}

TEST(Random, FloatsStayWithinBothBoundsAndTheSameSeedRepeats) {
    engine::Random a(42), b(42);
    // Each starts at the opposite end, so the first draw replaces both and the limits come from
    // drawn values alone.
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 5000; ++i) {
        const float v = a.range(0.0f, 1.0f);
        ASSERT_EQ(v, b.range(0.0f, 1.0f));
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 0.01f);
    EXPECT_GT(hi, 0.99f);
}
