#pragma once
#include <string>
#include <vector>

#include "data/DataModel.h"

// Definition of one story or boss-battle level: three waves of roster entries (code, count, level,
// as three strings each), the bosses, the material drops per wave as (material code, quantity) pairs,
// the scroll ids its carrier may drop, and what the pre-play screen shows.
class LevelData : public Record<LevelData> {
public:
    static constexpr const char* kTypeName = "LevelData";

    std::string code;
    std::vector<std::string> turn1;
    std::vector<std::string> turn2;
    std::vector<std::string> turn3;
    std::vector<std::string> boss;
    std::vector<int> materialTurn1;
    std::vector<int> materialTurn2;
    std::vector<int> materialTurn3;
    std::vector<int> scroll;
    std::string nameLevel;
    std::string description;
    int exp = 0;
    int gold = 0;

    template <class V>
    void fields(V& v) {
        v("code", code);
        v("turn1", turn1);
        v("turn2", turn2);
        v("turn3", turn3);
        v("boss", boss);
        v("materialTurn1", materialTurn1);
        v("materialTurn2", materialTurn2);
        v("materialTurn3", materialTurn3);
        v("scroll", scroll);
        v("nameLevel", nameLevel);
        v("description", description);
        v("exp", exp);
        v("gold", gold);
    }

    // Stored under the level code, not under `str`.
    std::string storageKey() const override { return std::string(kTypeName) + code; }
    bool isBossBattle() const { return !code.empty() && code.front() == 'b'; }
    // Where the remote definitions keep this level.
    std::string remotePath() const;

    void initFirstTime() override {}
    void loadFromFireBase() override;
};
