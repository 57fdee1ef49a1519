#pragma once
#include <string>

// Item enumerations. Saves and authored files hold them as their integer values, so the numbers
// below never change.

// The four item families.
enum class ItemType : int { MAIN = 0, SCROLL = 1, RES = 2, ATTRITION = 3 };

// Rarity, from the most common to the rarest. Indexes the cost tables and the rarity presentation.
enum class ItemColor : int { WHITE = 0, GREEN = 1, BLUE = 2, PINK = 3, YELLOW = 4, RED = 5 };

// Equipment kinds. The slot fields of a profile are in another order; never index them by this.
enum class MainItemType : int { ARMOR = 0, RING = 1, GLOVER = 2, AMULET = 3, PANTS = 4, SHOE = 5 };

namespace Common {
// What a reward item grants; drives the reward views and `Item::reward`.
enum class ItemTypeUI : int {
    GOLD = 0,
    RUBY = 1,
    RES = 2,
    SKIP = 3,
    KEY = 4,
    ENERGY = 5,
    SCROLL = 6,
    MAINITEM = 7,
    SCROLL_RANDOM = 8
};
}  // namespace Common

struct ItemEnums {
    static constexpr int kColorCount = 6;
    static constexpr int kKindCount = 6;

    // The words item codes are made of: "ARMOR", "GLOVER", "WHITE", "RED" ...; "" out of range.
    static std::string kindCode(int kind);
    static std::string colorCode(int color);
    // The kind whose word starts a main item code ("GLOVER-TARV-RED" is GLOVER), or -1.
    static int kindOfCode(const std::string& code);
    static bool isColor(int color) { return color >= 0 && color < kColorCount; }
};
