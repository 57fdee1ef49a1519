/*
 * Puts the process-wide tuning values back to the numbers their declarations start with, so a
 * default changed in one place must change in both.
 */
#include "data/GameConfig.h"

void GameConfig::restoreInitialValues() {
    percentRubyDropBase = 30;
    addGoldDropBase = 0;
    addExpDropBase = 0;
    soundVolume = 0.0f;
    musicVolume = 0.0f;
    numPlayAgain_video = 1;
    numPlayAgain_ruby = 3;
    timeOutAttack = 2.0f;
    maxEnemiesPlaying = 7;
    difficultNormal = 0.5f;
    difficultHard = 0.7f;
    numModeGame = 1;
    survivalPowerUpAttack = false;
    survivalPowerUpDefense = false;
    survivalPowerUpHp = false;
    survivalPowerUpExp = false;
}
