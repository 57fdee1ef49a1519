#pragma once
#include <array>
#include <string>

// Values of the level being played and of the current selection. Each level start clears the
// level-scoped ones it uses.
struct GameSave {
    static inline int minGetCoin = 1;
    static inline int maxGetCoin = 10;

    static inline int damageAtt = 80;
    static inline int damageSkill1 = 100;
    static inline int damageSkill2 = 100;
    static inline int damageSkill3 = 100;
    static inline int damageSkill4 = 100;
    static inline int damagePet = 80;
    static inline int getCoin = 0;
    static inline int getExp = 0;
    static inline int getRuby = 0;
    static inline bool gamePasue = false;
    static inline bool endGame = false;
    static inline int heroOneHit = 15;
    static inline int heroGetOneHit = 10;
    // Materials picked up in this level, index = material code - 1.
    static inline std::array<int, 12> itemsEat{};
    static inline std::string levelName;
    static inline bool isNextGame = false;
    static inline int numHero = 0;

    static void resetItemEat();

    // Straight to the preference store; a missing key reads as 0 or "".
    static void setPrefsInt(const std::string& key, int value);
    static int getPrefsInt(const std::string& key);
    static void setPrefsStr(const std::string& key, const std::string& value);
    static std::string getPrefsStr(const std::string& key);

    static void restoreInitialValues();
};
