#include "items/MainItemInven.h"

#include "data/DataHolder.h"
#include "data/GameError.h"
#include "data/PlayerData.h"
#include "economy/AchievementData.h"
#include "economy/MissionData.h"
#include "items/Inventory.h"
#include "items/ItemFactory.h"
#include "items/MainItemsDefine.h"
#include "items/NItemDefine.h"
#include "items/UpgradeNotifier.h"
#include "platform/core/Random.h"
#include "ui/SoundManager.h"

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

void MainItemInven::upgradeGold(const std::function<void()>& /*callBack*/) { upgradeWith(false); }
void MainItemInven::upgradeRuby(const std::function<void()>& /*callBack*/) { upgradeWith(true); }

std::string MainItemInven::upgradeProgressCode() const {
    for (const char* kind : {"ARMOR", "SHOE", "GLOVER", "PANTS"}) {
        if (code.find(kind) != std::string::npos) return std::string("UP-") + kind;
    }
    return "";
}

void MainItemInven::upgradeWith(bool ruby) {
    if (!(ruby ? canUpgradeWithRuby() : canUpgradeWithGold())) return;
    DataHolder* hub = DataHolder::Instance();
    PlayerData& player = *hub->playerData;  // the checks above found both
    // 101 values, 0 to 100: a chance of p percent wins on p + 1 of them, so 100 never fails.
    const int roll = zb::Random::range(0, 101);
    const int percent = getPercentSuccess();
    if (ruby) {
        player.addRuby(-getRubyCostUpgadeNextLevel());
    } else {
        player.addGold(-getGoldCostUpgadeNextLevel());
    }
    if (roll > percent) throw GameError("FAIL");

    level += 1;
    if (hub->inventory) hub->inventory->save();
    player.reCalStat();
    SoundManager::play(ruby ? "PayRuby" : "PayGold");
    const std::string progress = upgradeProgressCode();
    if (!progress.empty()) {
        if (hub->missionData) hub->missionData->addDone(nullptr, progress, 1);
        if (hub->achievementData) hub->achievementData->addDone(nullptr, progress, 1);
    }
    // The badge recounted when the price was paid, while this item was still a level lower.
    if (UpgradeNotifier* badge = UpgradeNotifier::Instance.get()) badge->setUI();
}
