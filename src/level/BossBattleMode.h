#pragma once
#include "level/GameMode.h"

// The boss battle: waves of bosses, a panel row for each, stars by the hero's health left and a star record per battle.
class BossBattleMode : public GameMode {
public:
    int number() const override;
    Clock clock() const override { return Clock::Elapsed; }
    std::string levelName(const std::string& code) const override { return "b" + code; }
    void readRoster(GameManager& gm) const override;
    void startWave(GameManager& gm) const override;
    void prepare(Enemies& enemy) const override;
    void onKill(GameManager& gm, Enemies& enemy) const override;
    void showBossHealth(const GameManager& gm, const Enemies& enemy) const override;
    int grade(int secondsLeft, float health) const override;
    void keepRecord(GameResult& result, bool isWin) const override;
};
