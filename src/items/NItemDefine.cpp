/*
 * Loads the price tables and reads them with bounds checks. Upgrade lookups pick the rarity's row
 * and then the level within it; craft lookups use the rarity as the index directly.
 */
#include "items/NItemDefine.h"

#include "platform/store/ContentLoad.h"

namespace {
// The lists may differ in length; an index outside this one gives missing and reads nothing.
int at(const std::vector<int>& list, int index, int missing) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return missing;
    return list[static_cast<std::size_t>(index)];
}
}  // namespace

bool NItemDefine::loadShipped() {
    return zb::loadContentInto(*this, kContentPath);
}

int NItemDefine::upgradeGold(int color, int level) const {
    if (color < 0 || static_cast<std::size_t>(color) >= costToUpgrade.size()) return kNoPrice;
    // Rarity 2 at level 3 reads costToUpgrade[2].gold[3], the step from 3 to 4.
    return at(costToUpgrade[static_cast<std::size_t>(color)].gold, level, kNoPrice);
}

int NItemDefine::upgradeRuby(int color, int level) const {
    if (color < 0 || static_cast<std::size_t>(color) >= costToUpgrade.size()) return kNoPrice;
    return at(costToUpgrade[static_cast<std::size_t>(color)].ruby, level, kNoPrice);
}

int NItemDefine::upgradePercent(int color, int level) const {
    if (color < 0 || static_cast<std::size_t>(color) >= costToUpgrade.size()) return 0;
    return at(costToUpgrade[static_cast<std::size_t>(color)].percent, level, 0);
}

int NItemDefine::craftGold(int color) const {
    return at(goldCostToCraft, color, kNoPrice);
}
int NItemDefine::craftRuby(int color) const {
    return at(rubyCostToCraft, color, kNoPrice);
}
