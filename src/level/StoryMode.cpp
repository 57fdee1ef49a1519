/*
 * Carries the story level's rules and holds no state: its methods act on the objects passed in.
 * Waves and drops go through GameManager, star and record decisions through ResultRules, and the
 * time record is kept in HighScore under level name and difficulty. keepRecord reads the result's
 * numStar and timeRemaining, so both must be settled before it runs.
 */
#include "level/StoryMode.h"

#include "data/DataHolder.h"
#include "data/GameSave.h"
#include "enemies/BossInfo.h"
#include "enemies/Enemies.h"
#include "enemies/ListCoins.h"
#include "level/GameManager.h"
#include "level/GameResult.h"
#include "level/HighScore.h"
#include "level/ResultRules.h"

int StoryMode::number() const { return 0; }

void StoryMode::readRoster(GameManager& gm) const { gm.readLevelDataPooling(); }

void StoryMode::startWave(GameManager& gm) const { gm.startGame(); }

void StoryMode::prepare(Enemies& enemy) const {
    enemy.countsKills = true;
    enemy.survivalExp = false;
}

void StoryMode::onKill(GameManager& gm, Enemies& enemy) const {
    // Taken before checkGame, so the drops and the coin use the spot where the enemy fell even if
    // that call moves it.
    const zb::Vec3 pos = enemy.transform().position();
    gm.checkGame(enemy);
    if (enemy.hadItem) gm.instanceItem(pos.x);
    if (enemy.materialCodeDrop != 0) gm.instanceMaterial(enemy.materialCodeDrop, enemy.materialNumDrop, pos.x);
    // The first-play fight pays nothing.
    if (!enemy.tutorialDone) return;
    if (auto* coins = ListCoins::instance()) coins->showCoin(pos);
}

void StoryMode::showBossHealth(const GameManager& gm, const Enemies& enemy) const {
    BossInfo* panel = BossInfo::instance();
    if (!panel || !enemy.isBoss) return;
    // One boss fills the big bar, two a row each; before any boss has come nothing moves.
    if (gm.numBoss == 1) {
        panel->updateUI(enemy.hpShare());
    } else if (gm.numBoss >= 2) {
        panel->setHP(enemy.indexBB, enemy.hpShare());
    }
}

int StoryMode::grade(int secondsLeft, float /*health*/) const { return ResultRules::storyStars(secondsLeft); }

void StoryMode::keepRecord(GameResult& result, bool isWin) const {
    result.showRecordLines(true);
    HighScore& records = HighScore::getInstance();
    const auto record = records.getRecord(GameSave::levelName, DataHolder::difficult);
    // A missing record counts as 0, which the result then shows unless this run replaces it.
    result.timeRecord = record ? record->time : 0;
    if (ResultRules::replacesStoryRecord(isWin, result.timeRecord, result.timeRemaining)) {
        records.setRecord(GameSave::levelName, result.timeRemaining, result.numStar, DataHolder::difficult);
        // Without this the result would still show the old time after a new one was stored.
        result.timeRecord = result.timeRemaining;
    }
}
