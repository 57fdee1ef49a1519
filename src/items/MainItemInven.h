#pragma once
#include <functional>
#include <string>

#include "items/ItemInven.h"
#include "platform/core/Event.h"

class MainItem;

// One owned piece of equipment with its upgrade level.
struct MainItemInven : ItemInven {
    static constexpr int kMaxLevel = 10;

    // A paid attempt won: a piece is a level higher (the upgrade badge recounts).
    static inline zb::Event<> onUpgraded;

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

    // One paid attempt at the next level with the current hero's wallet. Does nothing when the step
    // cannot be bought. A lost roll keeps the price and throws GameError("FAIL"); a won one raises
    // the level, saves the inventory, recomputes the hero's stats and reports armour, shoe, glove and
    // pants upgrades to the missions and achievements. `callBack` is accepted for callers that pass
    // one and never called.
    void upgradeGold(const std::function<void()>& callBack = {});
    void upgradeRuby(const std::function<void()>& callBack = {});
    // The progress code an upgrade of this item reports ("UP-ARMOR", ...), or "" for rings and amulets.
    std::string upgradeProgressCode() const;

private:
    void upgradeWith(bool ruby);
};
