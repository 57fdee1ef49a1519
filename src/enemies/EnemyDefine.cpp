/*
 * Computes an enemy's fighting values from its kind's base values. Level growth comes first and is
 * truncated, then the difficulty share is taken from that whole number, so swapping the steps can
 * change results. Both steps stop at the int limits instead of wrapping.
 */
#include "enemies/EnemyDefine.h"

#include <cmath>
#include <limits>

#include "data/GameConfig.h"

namespace {
// Truncation toward zero that saturates: a definition grown far past its tuning must give a huge
// enemy, not an undefined conversion that may come out negative.
int truncSaturated(float v) {
    if (std::isnan(v)) return 0;
    constexpr float kMax = 2147483520.0f;  // the largest float below 2^31
    if (v >= kMax) return std::numeric_limits<int>::max();
    if (v <= -kMax) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

int grow(int base, float factor) {
    return truncSaturated(static_cast<float>(base) * factor);
}
}  // namespace

float EnemyDefine::levelFactor(int level) const {
    return std::pow(increase, static_cast<float>(level));
}

int EnemyDefine::getExp(int level) const {
    // Level growth only; the EXP from scaled() also carries the difficulty share.
    return grow(exp, levelFactor(level));
}

int EnemyDefine::applyDifficulty(int value, int difficult) {
    float share = 0.0f;
    if (difficult == 1) {
        share = GameConfig::difficultNormal;
    } else if (difficult == 2) {
        share = GameConfig::difficultHard;
    } else {
        return value;
    }
    // Summed in 64 bits, since a value already saturated at the int limit would overflow when its
    // share is added.
    const long long sum = static_cast<long long>(value) + truncSaturated(static_cast<float>(value) * share);
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

// For example, hp 15 with increase 1.1 at level 2 grows by 1.21 to 18.15, cut to 18; a difficulty
// share of 0.5 then adds 9, giving 27.
EnemyStats EnemyDefine::scaled(int level, int difficult) const {
    const float f = levelFactor(level);
    EnemyStats s;
    s.HP = applyDifficulty(grow(hp, f), difficult);
    s.damage = applyDifficulty(grow(damage, f), difficult);
    s.defend = applyDifficulty(grow(defense, f), difficult);
    s.EXP = applyDifficulty(grow(exp, f), difficult);
    return s;
}
