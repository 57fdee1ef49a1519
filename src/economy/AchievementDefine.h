#pragma once
#include <string>
#include <vector>

#include "economy/Achievement.h"

class MainItemsDefine;

// The achievements as authored; shipped only, never stored.
struct AchievementDefine {
    static constexpr const char* kContentPath = "Defs/AchievementDefine";

    std::vector<Achievement> achievements;

    template <class V>
    void fields(V& v) {
        v("achievements", achievements);
    }

    // The first achievement with that code, or none.
    const Achievement* getAchievement(const std::string& code) const;
    // Reads the authored set; false (and logged) when the file is missing or unreadable. Unsound
    // entries are left out (see dropUnsound).
    bool load(const MainItemsDefine* items = nullptr);
    // Leaves out, with one log line each, the entries that cannot be played or paid soundly: no code,
    // a code already taken, a target below 1, a gift that is not sound (Gift::problem), a step that does
    // not raise the target (every claim would leave the next step claimable) or a gift that shrinks.
    // The rest are kept as authored.
    void dropUnsound(const MainItemsDefine* items);
};
