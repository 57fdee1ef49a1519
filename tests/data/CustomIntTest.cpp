/*
 * Checks short texts for whole amounts, and int arithmetic that stops at the ends of the range
 * instead of wrapping. Results are compared exactly, with many of the values placed at the edges
 * where a unit, a rounding or a clamp takes over.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>

#include "data/CustomInt.h"

namespace {

struct Case {
    int value;
    const char* text;
};

TEST(CustomInt, CompactTexts) {
    // The unit is picked before rounding: 999999 is still below a million, so it is 999.999
    // thousands and becomes "1000k", not "1m".
    const Case cases[] = {
        // Plain below ten thousand, negative amounts included.
        {0, "0"},
        {-5, "-5"},
        {1000, "1000"},
        {9999, "9999"},
        {INT_MIN, "-2147483648"},
        // Thousands, rounded to the nearest whole with halves away from zero.
        {10000, "10k"},
        {10500, "11k"},
        {12345, "12k"},
        {12500, "13k"},
        {999499, "999k"},
        {999999, "1000k"},
        // Millions.
        {1000000, "1m"},
        {1000500, "1m"},
        {2000000, "2m"},
        {2500000, "3m"},
        {2499999, "2m"},
        // In single precision 20499999 becomes 20500000 before dividing: 20.5, so "21m".
        {20499999, "21m"},
        {INT_MAX, "2147m"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CustomInt::toString(c.value), c.text) << "value " << c.value;
    }
}

}  // namespace

TEST(CustomInt, CounterArithmeticStopsAtTheEndsOfInt) {
    EXPECT_EQ(CustomInt::add(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(CustomInt::add(INT_MAX, INT_MAX), INT_MAX);
    EXPECT_EQ(CustomInt::add(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(CustomInt::add(INT_MAX, -1), INT_MAX - 1);
    EXPECT_EQ(CustomInt::add(-5, 3), -2);
    // The low 32 bits of 2^40 are zero, so plain narrowing would give 0 here instead of an end of
    // the range.
    EXPECT_EQ(CustomInt::saturate(1LL << 40), INT_MAX);
    EXPECT_EQ(CustomInt::saturate(-(1LL << 40)), INT_MIN);

    struct Truncated {
        float value;
        int expected;
    };
    // INT_MAX has no exact float; it rounds up to 2^31, which no longer fits. Casting such a value
    // or NaN to int is undefined in C++, so the range has to be tested before the cast.
    const Truncated cases[] = {{2.9f, 2},
                               {-2.9f, -2},
                               {2147483520.0f, 2147483520},  // the largest float below 2^31 fits
                               {2147483648.0f, INT_MAX},
                               {1e20f, INT_MAX},
                               {-2147483648.0f, INT_MIN},
                               {-1e20f, INT_MIN},
                               {std::numeric_limits<float>::infinity(), INT_MAX},
                               {-std::numeric_limits<float>::infinity(), INT_MIN},
                               {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const Truncated& c : cases) EXPECT_EQ(CustomInt::truncate(c.value), c.expected) << c.value;
}
