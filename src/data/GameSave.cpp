/*
 * Resets the level and selection values to the numbers their declarations give, and forwards int
 * and text calls to the preference store. The two halves share nothing: a reset leaves stored keys
 * as they were, and setting a preference changes no static.
 */
#include "data/GameSave.h"

#include "platform/store/PrefStore.h"

void GameSave::resetItemEat() { itemsEat.fill(0); }

void GameSave::setPrefsInt(const std::string& key, int value) { zb::PrefStore::get().setInt(key, value); }
int GameSave::getPrefsInt(const std::string& key) { return zb::PrefStore::get().getInt(key); }
void GameSave::setPrefsStr(const std::string& key, const std::string& value) {
    zb::PrefStore::get().setString(key, value);
}
std::string GameSave::getPrefsStr(const std::string& key) { return zb::PrefStore::get().getString(key); }

void GameSave::restoreInitialValues() {
    minGetCoin = 1;
    maxGetCoin = 10;
    damageAtt = 80;
    damageSkill1 = damageSkill2 = damageSkill3 = damageSkill4 = 100;
    damagePet = 80;
    getCoin = getExp = getRuby = 0;
    gamePasue = false;
    endGame = false;
    heroOneHit = 15;
    heroGetOneHit = 10;
    itemsEat.fill(0);
    levelName.clear();
    isNextGame = false;
    numHero = 0;
}
