#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "data/CustomInt.h"

namespace {

struct Case {
    int value;
    const char* text;
};

TEST(CustomInt, CompactTexts) {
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
