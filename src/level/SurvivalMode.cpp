/*
 * Carries the survival rules: rounds come from readSurvivalMode and kills go to checkGameSurvival.
 * Nothing is kept in the mode itself; the best time lives in GameSave's preferences. keepRecord
 * fills the same result fields as a story level, so timeRemaining holds the time survived rather
 * than the time left.
 */
#include "level/SurvivalMode.h"

#include "data/GameSave.h"
#include "enemies/Enemies.h"
#include "enemies/ListCoins.h"
#include "level/GameManager.h"
#include "level/GameResult.h"
#include "level/ResultRules.h"

int SurvivalMode::number() const { return 2; }

void SurvivalMode::readRoster(GameManager& gm) const {
    // Survival counts rounds, not a map of waves.
    if (auto* map = gm.mapTurnUI.get()) map->setActive(false);
    gm.readSurvivalMode();
}

void SurvivalMode::startWave(GameManager& gm) const { gm.startGame(); }

void SurvivalMode::prepare(Enemies& enemy) const {
    enemy.countsKills = false;
    enemy.survivalExp = true;
}

void SurvivalMode::onKill(GameManager& gm, Enemies& enemy) const {
    const zb::Vec3 pos = enemy.transform().position();
    gm.checkGameSurvival(enemy);
    if (auto* coins = ListCoins::instance()) coins->showCoin(pos);
}

void SurvivalMode::showBossHealth(const GameManager& /*gm*/, const Enemies& /*enemy*/) const {}

int SurvivalMode::grade(int /*secondsLeft*/, float /*health*/) const { return 0; }

void SurvivalMode::keepRecord(GameResult& result, bool /*isWin*/) const {
    result.showRecordLines(true);
    // The count is stopped first, so the value read below is the final one.
    result.stopSurvivalCount();
    const int survived = result.survivalTimeCount;
    if (ResultRules::replacesSurvivalRecord(GameSave::getPrefsInt(GameResult::kSurvivalKey), survived)) {
        GameSave::setPrefsInt(GameResult::kSurvivalKey, survived);
    }
    result.timeRemaining = survived;
    // Read back after the possible write, so a new best shows as the record at once.
    result.timeRecord = GameSave::getPrefsInt(GameResult::kSurvivalKey);
    result.goldBonus = ResultRules::survivalBonus(GameSave::getCoin);
}
