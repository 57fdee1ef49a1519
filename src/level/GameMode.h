#pragma once
#include <string>

#include "level/PlayPrice.h"

class Enemies;
class GameManager;
class GameResult;

// What differs between the three ways to play a level (story, boss battle, survival): how a kill is
// checked and paid out, what the boss panel shows, how a victory is graded and which record it
// keeps. The level, the enemies' listeners and the result screen ask the current mode instead of
// testing the mode number; the number itself stays in GameConfig, where the save and replays keep it.
class GameMode {
public:
    virtual ~GameMode() = default;

    // The rules of the mode being played (GameConfig::numModeGame); story for an unknown number.
    static const GameMode& current();
    // The mode's number as stored: 0 story, 1 boss battle, 2 survival.
    virtual int number() const = 0;

    // Builds the level's rosters from its definition as the level starts.
    virtual void readRoster(GameManager& gm) const = 0;
    // The hero reached the start box: the next wave begins.
    virtual void startWave(GameManager& gm) const = 0;
    // Story only: the first run opens with the guided first-play fight, and the level plays against
    // the countdown.
    virtual bool hasFirstPlay() const { return false; }
    virtual bool runsCountdown() const { return false; }

    // What the fight clock shows: the story's countdown, the boss battle's time since the arena
    // opened, or the time survived with the round and best.
    enum class Clock { Countdown, Elapsed, Survived };
    virtual Clock clock() const { return Clock::Countdown; }
    // The name a result is filed and reported under, from the selected level's code; empty keeps
    // the name already set (a survival run has no level of its own).
    virtual std::string levelName(const std::string& code) const { return code; }
    // Survival: the power-ups bought for the run count in the fight, and the round banner comes up
    // before the first wave (which waits for it).
    virtual bool takesPowerUps() const { return false; }
    virtual bool announcesRounds() const { return false; }
    // What RESTART costs, and whether a restart counts as a play as its pre-play panel's start does.
    virtual int playPrice() const { return PlayPrice::kLevel; }
    virtual bool countsPlays() const { return true; }

    // Hands an enemy coming into play how this mode pays its kill.
    virtual void prepare(Enemies& enemy) const = 0;
    // A death on the field, before the enemy's own payout: the kill check, drops and the coin burst.
    virtual void onKill(GameManager& gm, Enemies& enemy) const = 0;
    // A hit: the boss panel follows the enemy's health where the mode shows one.
    virtual void showBossHealth(const GameManager& gm, const Enemies& enemy) const = 0;
    // A victory's stars from the time left and the hero's share of health; 0 where the mode has none.
    virtual int grade(int secondsLeft, float health) const = 0;
    // Files the result in the mode's record and fills the result's record lines.
    virtual void keepRecord(GameResult& result, bool isWin) const = 0;
};
