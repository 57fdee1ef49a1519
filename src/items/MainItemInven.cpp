#include "items/MainItemInven.h"

#include "data/DataHolder.h"
#include "data/PlayerData.h"
#include "items/ItemFactory.h"
#include "items/MainItemsDefine.h"
#include "items/NItemDefine.h"

namespace {
const NItemDefine* costTables() {
    DataHolder* hub = DataHolder::Instance();
    return hub ? hub->nItemDefine.get() : nullptr;
}

const PlayerData* wallet() {
    DataHolder* hub = DataHolder::Instance();
    return hub ? hub->playerData.get() : nullptr;
}
}  // namespace

const MainItem* MainItemInven::getDefine() const {
    const MainItemsDefine* defs = ItemFactory::definitions();
    return defs ? defs->getMainByCode(code) : nullptr;
}

int MainItemInven::getGoldCostUpgadeNextLevel() const {
    const MainItem* def = getDefine();
    const NItemDefine* tables = costTables();
    if (!def || !tables || level >= kMaxLevel) return NItemDefine::kNoPrice;
    return tables->upgradeGold(def->color, level);
}

int MainItemInven::getRubyCostUpgadeNextLevel() const {
    const MainItem* def = getDefine();
    const NItemDefine* tables = costTables();
    if (!def || !tables || level >= kMaxLevel) return NItemDefine::kNoPrice;
    return tables->upgradeRuby(def->color, level);
}

int MainItemInven::getPercentSuccess() const {
    const MainItem* def = getDefine();
    const NItemDefine* tables = costTables();
    if (!def || !tables) return 0;
    return tables->upgradePercent(def->color, level);
}

bool MainItemInven::canUpgradeWithGold() const {
    const PlayerData* player = wallet();
    if (level >= kMaxLevel || !player) return false;
    const int price = getGoldCostUpgadeNextLevel();
    return price != NItemDefine::kNoPrice && price >= 0 && player->gold >= price;
}

// A negative ruby price is treated like a missing one: paying it would hand out rubies.
bool MainItemInven::canUpgradeWithRuby() const {
    const PlayerData* player = wallet();
    if (level >= kMaxLevel || !player) return false;
    const int price = getRubyCostUpgadeNextLevel();
    return price >= 0 && player->ruby >= price;
}
