#pragma once
#include "level/GameMode.h"

// Survival: rounds of turns against the clock, no boss panel and no stars, the longest time survived as its record and a tenth of the coins as bonus.
class SurvivalMode : public GameMode {
public:
    int number() const override;
    Clock clock() const override { return Clock::Survived; }
    std::string levelName(const std::string&) const override { return {}; }
    bool takesPowerUps() const override { return true; }
    bool announcesRounds() const override { return true; }
    int playPrice() const override { return PlayPrice::kSurvival; }
    bool countsPlays() const override { return false; }
    void readRoster(GameManager& gm) const override;
    void startWave(GameManager& gm) const override;
    void prepare(Enemies& enemy) const override;
    void onKill(GameManager& gm, Enemies& enemy) const override;
    void showBossHealth(const GameManager& gm, const Enemies& enemy) const override;
    int grade(int secondsLeft, float health) const override;
    void keepRecord(GameResult& result, bool isWin) const override;
};
