/*
 * Computes a hero's stats for a level in two ways: HP, attack and defence compound from a base
 * value, while table values such as experience are parsed from a comma-separated row on every
 * call. A malformed row throws RecordError instead of yielding a number.
 */
#include "data/PlayerDefine.h"

#include <charconv>
#include <cmath>

#include "data/CustomInt.h"

namespace {
// trunc(float(pow(1 + percent / 100, L)) * float(base)): the power in double, the product in float.
int grow(int base, double percentPerLevel, int level) {
    const float factor = static_cast<float>(std::pow(1.0 + percentPerLevel / 100.0, level));
    return CustomInt::truncate(factor * static_cast<float>(base));
}
}  // namespace

int PlayerDefine::getHP(int curlevel) const { return grow(baseHp, increHpPerLevel, curlevel); }
int PlayerDefine::getATK(int curlevel) const { return grow(baseDamage, increDamagePerLevel, curlevel); }
int PlayerDefine::getDEF(int curlevel) const { return grow(baseDef, increDefPerLevel, curlevel); }

int PlayerDefine::getValueStat(int level, int type) const {
    if (level < 0 || static_cast<std::size_t>(level) >= playerStats.size()) {
        throw RecordError("level table has no entry " + std::to_string(level));
    }
    const std::string& row = playerStats[static_cast<std::size_t>(level)];
    std::size_t start = 0;
    // Each pass moves start just past the next comma: in "5,6,7,120" with type 3 it goes 2, 4, 6,
    // so 120 is read.
    for (int col = 0; col < type; ++col) {
        start = row.find(',', start);
        if (start == std::string::npos) {
            throw RecordError("level table entry " + std::to_string(level) + " has no column " + std::to_string(type));
        }
        ++start;
    }
    // The last column has no comma after it; npos is the largest size, so min picks the row's end.
    const std::size_t end = std::min(row.find(',', start), row.size());
    int value = 0;
    const char* first = row.data() + start;
    const char* last = row.data() + end;
    while (first < last && *first == ' ') ++first;
    auto res = std::from_chars(first, last, value);
    // An empty column, a trailing blank or an overflowing number ends up here too.
    if (res.ec != std::errc() || res.ptr != last) {
        throw RecordError("level table entry " + std::to_string(level) + " column " + std::to_string(type) +
                          " is not a number");
    }
    return value;
}
