#pragma once
#include <string>
#include <vector>

#include "data/DataModel.h"
#include "enemies/EnemyDefine.h"

// Every enemy kind's base values: shipped with the game, stored on the first run, refreshable from
// the remote definitions under "enemies-define".
class EnemiesDefine : public Record<EnemiesDefine> {
public:
    static constexpr const char* kTypeName = "EnemiesDefine";
    static constexpr const char* kDefaultStr = "Main";
    static constexpr const char* kRemotePath = "enemies-define";

    std::vector<EnemyDefine> list;

    EnemiesDefine() { str = kDefaultStr; }

    template <class V>
    void fields(V& v) {
        v("list", list);
    }

    // The first kind whose code equals enemyName exactly, or none.
    const EnemyDefine* getEnemies(const std::string& enemyName) const;

    void initFirstTime() override {}
    void loadFromFireBase() override { loadFromRemotePath(kRemotePath); }
};
