#pragma once
#include <string>
#include <vector>

#include "data/DataModel.h"

// A hero's stat definition: the level table (entry i is "a,b,c,exp" and column 3 is the experience
// needed to reach level index i from i - 1), base stats at level 0 and their compounding growth per
// level in percent, and the lifetime purchase thresholds of the VIP levels.
class PlayerDefine : public Record<PlayerDefine> {
public:
    static constexpr const char* kTypeName = "PlayerDefine";

    std::vector<std::string> playerStats;
    int baseDef = 0;
    int baseDamage = 0;
    int baseHp = 0;
    double increDefPerLevel = 0.0;
    double increDamagePerLevel = 0.0;
    double increHpPerLevel = 0.0;
    std::vector<float> iapGiftPoint;

    template <class V>
    void fields(V& v) {
        v("playerStats", playerStats);
        v("baseDef", baseDef);
        v("baseDamage", baseDamage);
        v("baseHp", baseHp);
        v("increDefPerLevel", increDefPerLevel);
        v("increDamagePerLevel", increDamagePerLevel);
        v("increHpPerLevel", increHpPerLevel);
        v("iapGiftPoint", iapGiftPoint);
    }

    int getHP(int curlevel) const;
    int getATK(int curlevel) const;
    int getDEF(int curlevel) const;
    int getEXP(int curlevel) const { return getValueStat(curlevel, 3); }
    // Column `type` of level `level`'s entry; a missing entry or column is an error, not a zero.
    int getValueStat(int level, int type) const;

    void initFirstTime() override {}
    void loadFromFireBase() override { loadFromRemotePath("player-define"); }
};
