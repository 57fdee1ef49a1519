/*
 * Supplies the boss battle's rules to a level, mostly by passing calls on to the GameManager's
 * boss methods and to ResultRules. The mode holds no state of its own: the star record lives in
 * HighScoreBoss under the level's name.
 */
#include "level/BossBattleMode.h"

#include "data/GameSave.h"
#include "enemies/BossInfo.h"
#include "enemies/Enemies.h"
#include "enemies/ListCoins.h"
#include "level/GameManager.h"
#include "level/GameResult.h"
#include "level/HighScoreBoss.h"
#include "level/ResultRules.h"
#include "level/StarNumPopupRerult.h"

int BossBattleMode::number() const { return 1; }

void BossBattleMode::readRoster(GameManager& gm) const {
    // A boss battle has no wave-progress map.
    if (auto* map = gm.mapTurnUI.get()) map->setActive(false);
    gm.readLevelDataPooling_BB();
}

void BossBattleMode::startWave(GameManager& gm) const { gm.startGameBB(); }

void BossBattleMode::prepare(Enemies& enemy) const {
    enemy.countsKills = false;
    enemy.survivalExp = false;
}

void BossBattleMode::onKill(GameManager& gm, Enemies& enemy) const {
    // The position is read before checkGame_BB, so the coins appear where the enemy fell whatever
    // that call does to it.
    const zb::Vec3 pos = enemy.transform().position();
    gm.checkGame_BB(enemy);
    if (auto* coins = ListCoins::instance()) coins->showCoinBBMode(pos);
}

void BossBattleMode::showBossHealth(const GameManager& /*gm*/, const Enemies& enemy) const {
    if (BossInfo* panel = BossInfo::instance()) panel->setHP(enemy.indexBB, enemy.hpShare());
}

int BossBattleMode::grade(int /*secondsLeft*/, float health) const { return ResultRules::bossStars(health); }

void BossBattleMode::keepRecord(GameResult& result, bool isWin) const {
    result.showRecordLines(false);
    HighScoreBoss& records = HighScoreBoss::getInstance();
    const auto record = records.getRecord(GameSave::levelName);
    const int stars = result.numStar;
    // Without a record the old star count is passed as 0, and the separate flag tells that apart
    // from a real record of 0 stars.
    if (ResultRules::replacesBossRecord(record.has_value(), record ? record->numStar : 0, isWin, stars)) {
        records.setRecord(GameSave::levelName, stars);
    }
    // A loss gets this far only for the record rule; no stars are shown for it.
    if (!isWin) return;
    if (auto* s = result.starMode.get()) s->onShow(stars);
    // The best as it stands now: a first victory is its own record.
    const auto best = records.getRecord(GameSave::levelName);
    if (auto* s = result.recordStarMode.get()) s->onShow(best ? best->numStar : stars);
}
