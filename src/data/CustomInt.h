#pragma once
#include <cmath>
#include <limits>
#include <string>

// Compact number texts for counters and prices: 12345 reads "12k", 2500000 reads "3m"; and the
// arithmetic of counters, which stop at the ends of int instead of wrapping round to the other sign.
struct CustomInt {
    static std::string toString(int value);

    static constexpr int saturate(long long value) {
        if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
        if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
        return static_cast<int>(value);
    }
    static constexpr int add(int a, int b) { return saturate(static_cast<long long>(a) + b); }
    // Truncation toward zero of a product taken in single precision, stopping at the ends of int
    // (a plain conversion of a float past them is undefined and may come out negative).
    static int truncate(float value) {
        if (std::isnan(value)) return 0;
        constexpr float kTwoTo31 = 2147483648.0f;
        if (value >= kTwoTo31) return std::numeric_limits<int>::max();
        if (value <= -kTwoTo31) return std::numeric_limits<int>::min();
        return static_cast<int>(value);
    }
};
