#pragma once
#include <cstdint>

// Process-wide tuning values and mode switches. They start with these values and are never reset
// as a whole while the game runs.
struct GameConfig {
    static inline int percentRubyDropBase = 30;
    static inline int addGoldDropBase = 0;
    static inline int addExpDropBase = 0;
    static inline float soundVolume = 0.0f;
    static inline float musicVolume = 0.0f;
    static inline int numPlayAgain_video = 1;
    static inline int numPlayAgain_ruby = 3;
    static inline float timeOutAttack = 2.0f;
    static inline int maxEnemiesPlaying = 7;
    static inline float difficultNormal = 0.5f;
    static inline float difficultHard = 0.7f;
    // 0 story, 1 boss battle, 2 survival.
    static inline std::uint8_t numModeGame = 1;
    static inline bool survivalPowerUpAttack = false;
    static inline bool survivalPowerUpDefense = false;
    static inline bool survivalPowerUpHp = false;
    static inline bool survivalPowerUpExp = false;

    // Back to the start-of-process values (tests start every case from here).
    static void restoreInitialValues();
};
