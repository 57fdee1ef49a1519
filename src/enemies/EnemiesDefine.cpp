/*
 * Finds a kind by linear scan; changing the list can invalidate the returned pointer.
 */
#include "enemies/EnemiesDefine.h"

const EnemyDefine* EnemiesDefine::getEnemies(const std::string& enemyName) const {
    for (const auto& e : list) {
        if (e._name == enemyName) return &e;
    }
    return nullptr;
}
