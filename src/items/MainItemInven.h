#pragma once
#include <string>

#include "items/ItemInven.h"

class MainItem;

// One owned piece of equipment with its upgrade level.
struct MainItemInven : ItemInven {
    static constexpr int kMaxLevel = 10;

    int level = 0;

    template <class V>
    void fields(V& v) {
        ItemInven::fields(v);
        v("level", level);
    }

    // "+3".
    std::string getLevelString() const { return "+" + std::to_string(level); }

    // The definition of its code (null when the definitions are not loaded or lack the code).
    const MainItem* getDefine() const;
    // Price of the next step from the cost table of its rarity; -1 when the step has no price (the
    // top level, a gold step sold for ruby only, or no table).
    int getGoldCostUpgadeNextLevel() const;
    int getRubyCostUpgadeNextLevel() const;
    // True when the next step exists, has a price and the wallet holds it.
    bool canUpgradeWithGold() const;
    bool canUpgradeWithRuby() const;
    // Chance in percent of the next step, from the table (0 where it has none).
    int getPercentSuccess() const;
};
