#include "data/CustomInt.h"

#include <cmath>

namespace {

// The quotient is taken in single precision on purpose: above 2^24 the value itself rounds on the
// way to float, and the texts must match what the game has always shown for those amounts.
std::string scaled(int value, float divisor, int wholeUnit, const char* suffix) {
    const float q = static_cast<float>(value) / divisor;
    // std::round rounds halves away from zero (12500 is "13k", not the banker's "12k").
    const float shown = value % wholeUnit == 0 ? q : std::round(q);
    return std::to_string(static_cast<long long>(shown)) + suffix;
}

}  // namespace

std::string CustomInt::toString(int value) {
    if (value >= 1000000) return scaled(value, 1000000.0f, 1000000, "m");
    // Four digits still fit a counter, and negative amounts are never shortened.
    if (value <= 9999) return std::to_string(value);
    return scaled(value, 1000.0f, 1000, "k");
}
