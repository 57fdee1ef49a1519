#pragma once
#include <vector>

// The price and success tables of upgrades and crafts, indexed by rarity.
class NItemDefine {
public:
    static constexpr const char* kContentPath = "Defs/NItemDefine";
    // A gold price that cannot be paid: the step is bought with ruby only.
    static constexpr int kNoPrice = -1;

    // One rarity's upgrade steps: entry `level` is the price and the success chance in percent of
    // going from `level` to `level` + 1.
    struct CostToUpgrade {
        std::vector<int> gold;
        std::vector<int> ruby;
        std::vector<int> percent;
        template <class V>
        void fields(V& v) {
            v("gold", gold);
            v("ruby", ruby);
            v("percent", percent);
        }
    };

    std::vector<CostToUpgrade> costToUpgrade;
    std::vector<int> goldCostToCraft;
    std::vector<int> rubyCostToCraft;

    template <class V>
    void fields(V& v) {
        v("costToUpgrade", costToUpgrade);
        v("goldCostToCraft", goldCostToCraft);
        v("rubyCostToCraft", rubyCostToCraft);
    }

    bool loadShipped();

    // Table lookups; kNoPrice (or 0 for a chance) where the table has no entry, such as the step
    // above the top level, so an unauthored step can never be bought.
    int upgradeGold(int color, int level) const;
    int upgradeRuby(int color, int level) const;
    int upgradePercent(int color, int level) const;
    int craftGold(int color) const;
    int craftRuby(int color) const;
};
