/*
 * Translates between the numbers of kinds and rarities and the words used in item codes. Both
 * tables are indexed by enum value, so their order must match MainItemType and ItemColor;
 * kindOfCode searches the kind table the other way.
 */
#include "items/ItemEnums.h"

#include <array>

namespace {
constexpr std::array<const char*, ItemEnums::kKindCount> kKinds = {"ARMOR",  "RING",  "GLOVER",
                                                                   "AMULET", "PANTS", "SHOE"};
constexpr std::array<const char*, ItemEnums::kColorCount> kColors = {"WHITE", "GREEN",  "BLUE",
                                                                     "PINK",  "YELLOW", "RED"};
}  // namespace

std::string ItemEnums::kindCode(int kind) {
    if (kind < 0 || kind >= kKindCount) return "";
    return kKinds[static_cast<std::size_t>(kind)];
}

std::string ItemEnums::colorCode(int color) {
    if (!isColor(color)) return "";
    return kColors[static_cast<std::size_t>(color)];
}

int ItemEnums::kindOfCode(const std::string& code) {
    // Without a hyphen find returns npos and the whole code is compared, so "RING" gives 1 just as
    // "RING-TARV-RED" does.
    const std::string word = code.substr(0, code.find('-'));
    for (int k = 0; k < kKindCount; ++k) {
        if (word == kKinds[static_cast<std::size_t>(k)]) return k;
    }
    return -1;
}
