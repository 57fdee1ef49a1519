#pragma once
#include "level/GameMode.h"

// The story level: three waves and maybe bosses, a first-play fight, stars by the time left and a time record per level and difficulty.
class StoryMode : public GameMode {
public:
    int number() const override;
    void readRoster(GameManager& gm) const override;
    void startWave(GameManager& gm) const override;
    bool hasFirstPlay() const override { return true; }
    bool runsCountdown() const override { return true; }
    void prepare(Enemies& enemy) const override;
    void onKill(GameManager& gm, Enemies& enemy) const override;
    void showBossHealth(const GameManager& gm, const Enemies& enemy) const override;
    int grade(int secondsLeft, float health) const override;
    void keepRecord(GameResult& result, bool isWin) const override;
};
