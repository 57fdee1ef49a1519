#pragma once
#include <string>

// Compact number texts for counters and prices: 12345 reads "12k", 2500000 reads "3m".
struct CustomInt {
    static std::string toString(int value);
};
