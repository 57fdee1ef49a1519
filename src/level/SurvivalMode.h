#pragma once
#include "level/GameMode.h"

// Survival: rounds of turns against the clock, no boss panel and no stars, the longest time survived as its record and a tenth of the coins as bonus.
class SurvivalMode : public GameMode {
public:
    int number() const override;
    void readRoster(GameManager& gm) const override;
    void startWave(GameManager& gm) const override;
    void prepare(Enemies& enemy) const override;
    void onKill(GameManager& gm, Enemies& enemy) const override;
    void showBossHealth(const GameManager& gm, const Enemies& enemy) const override;
    int grade(int secondsLeft, float health) const override;
    void keepRecord(GameResult& result, bool isWin) const override;
};
