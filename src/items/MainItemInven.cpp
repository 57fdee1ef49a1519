/*
 * Works out the price and chance of an item's next upgrade and carries out a paid attempt. Both
 * come from the cost tables, by the definition's rarity and the current level; tables and wallet
 * are reached through the installed links. Without a definition or tables a price reads as
 * kNoPrice, and without a wallet the check fails, so no attempt starts. upgradeWith() serves both
 * currencies: check, roll, pay, and on a win raise the level, save, recompute and report.
 */
#include "items/MainItemInven.h"

#include "data/GameError.h"
#include "data/PlayerData.h"
#include "items/Inventory.h"
#include "items/ItemFactory.h"
#include "items/ItemLinks.h"
#include "items/MainItemsDefine.h"
#include "items/NItemDefine.h"
#include "platform/core/Random.h"
#include "ui/SoundManager.h"

namespace {
const NItemDefine* costTables() {
    const ItemLinks* links = ItemLinks::installed;
    return links ? links->costTables() : nullptr;
}

PlayerData* wallet() {
    const ItemLinks* links = ItemLinks::installed;
    return links ? links->wallet() : nullptr;
}
}  // namespace

const MainItem* MainItemInven::getDefine() const {
    const MainItemsDefine* defs = ItemFactory::definitions();
    return defs ? defs->getMainByCode(code) : nullptr;
}

// The level is the index of the step: an item at level 3 reads entry 3, the price of going to 4.
// At kMaxLevel there is no next step, whatever the table holds.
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

// Looks for a kind anywhere in the code and takes the first match in list order; a code containing
// SHOE gives "UP-SHOE".
std::string MainItemInven::upgradeProgressCode() const {
    for (const char* kind : {"ARMOR", "SHOE", "GLOVER", "PANTS"}) {
        if (code.find(kind) != std::string::npos) return std::string("UP-") + kind;
    }
    return "";
}

void MainItemInven::upgradeWith(bool ruby) {
    if (!(ruby ? canUpgradeWithRuby() : canUpgradeWithGold())) return;
    const ItemLinks& links = *ItemLinks::installed;
    PlayerData& player = *links.wallet();  // the checks above found both
    // 101 values, 0 to 100: a chance of p percent wins on p + 1 of them, so 100 never fails.
    const int roll = zb::Random::range(0, 101);
    // Chance and price are both looked up by the current level, so they must be read before level
    // goes up.
    const int percent = getPercentSuccess();
    if (ruby) {
        player.addRuby(-getRubyCostUpgadeNextLevel());
    } else {
        player.addGold(-getGoldCostUpgadeNextLevel());
    }
    // The price is already spent here. The throw skips everything below, so the level stays and
    // callers have to catch it.
    if (roll > percent) throw GameError("FAIL");

    // Raised before save() and reCalStat(), so both run with the new level in place.
    level += 1;
    if (Inventory* inventory = links.inventory()) inventory->save();
    player.reCalStat();
    SoundManager::play(ruby ? "PayRuby" : "PayGold");
    const std::string progress = upgradeProgressCode();
    if (!progress.empty()) links.addDone(ProgressTracker::Both, progress, 1);
    // The badge recounted when the price was paid, while this item was still a level lower.
    onUpgraded.raise();
}
