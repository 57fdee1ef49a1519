#include "level/LevelData.h"

std::string LevelData::remotePath() const {
    return (isBossBattle() ? "level-boss-battle-define/" : "level-define/") + code;
}

// Levels report the load before they store it.
void LevelData::loadFromFireBase() { loadFromRemotePath(remotePath(), true); }
