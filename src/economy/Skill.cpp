/*
 * Reads per-level prices and values out of authored skill data and fills values into its texts.
 * Bad or absent price data ends as -1, and a level outside a value array as 0, so callers need no
 * checks of their own.
 */
#include "economy/Skill.h"

#include <charconv>
#include <cstdint>

#include "data/PlayerData.h"
#include "economy/EconomyLinks.h"

bool Skill::isUnlock() const {
    const EconomyLinks* links = EconomyLinks::installed;
    const PlayerData* player = links ? links->wallet() : nullptr;
    return player ? isUnlock(player->level) : false;
}

// For "10,20,30" and level 1, the loop skips one comma, leaving start at 3 and end at 5, which
// reads 20.
int Skill::priceAt(const std::string& prices, int curLevel) {
    if (curLevel < 0 || curLevel >= kMaxLevel || prices.empty()) return -1;
    std::size_t start = 0;
    for (int i = 0; i < curLevel; ++i) {
        start = prices.find(',', start);
        if (start == std::string::npos) return -1;
        ++start;
    }
    std::size_t end = prices.find(',', start);
    if (end == std::string::npos) end = prices.size();
    const char* first = prices.data() + start;
    const char* last = prices.data() + end;
    while (first < last && *first == ' ') ++first;
    while (last > first && last[-1] == ' ') --last;
    std::int32_t value = 0;
    auto res = std::from_chars(first, last, value);
    // Parsing must reach the end of the trimmed entry, so "12x" is refused instead of read as 12.
    if (res.ec != std::errc() || res.ptr != last || value < 0) return -1;
    return value;
}

std::string Skill::replaceValue(std::string text, const std::string& value) {
    const std::string mark = kValueMark;
    // The search resumes after the inserted text, so a value that itself contains the mark cannot
    // loop forever.
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
        text.replace(at, mark.size(), value);
    }
    return text;
}

int Skill::entryAt(const std::vector<int>& values, int level) {
    if (level < 0 || static_cast<std::size_t>(level) >= values.size()) return 0;
    return values[static_cast<std::size_t>(level)];
}
