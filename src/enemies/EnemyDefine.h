#pragma once
#include <string>

// Fighting values of an enemy once its level and the difficulty are applied.
struct EnemyStats {
    int HP = 0;
    int damage = 0;
    int defend = 0;
    int EXP = 0;
};

// Base values of one enemy kind at level 0 and how fast they grow per level.
struct EnemyDefine {
    std::string _name;  // the kind's code, as levels and enemy templates name it
    int hp = 0;
    int damage = 0;
    int defense = 0;
    int exp = 0;
    float speed = 0.0f;     // carried only: the fight walks at the template's speed
    float increase = 1.0f;  // compounded per level: 1.1 is +10 % a level

    template <class V>
    void fields(V& v) {
        v("_name", _name);
        v("hp", hp);
        v("damage", damage);
        v("defense", defense);
        v("exp", exp);
        v("speed", speed);
        v("increase", increase);
    }

    // increase ^ level, in single precision.
    float levelFactor(int level) const;
    // trunc(exp * increase ^ level).
    int getExp(int level) const;
    // Each base value grown by the level factor and truncated, then raised by the difficulty
    // (0 easy: none; 1 normal and 2 hard: v + trunc(v * the configured share); anything else: none).
    EnemyStats scaled(int level, int difficult) const;
    // v + trunc(v * share) for the difficulty index.
    static int applyDifficulty(int value, int difficult);
};
