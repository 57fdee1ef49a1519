#pragma once
#include <string>
#include <vector>

#include "economy/Achievement.h"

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
    // Reads the authored set; false (and logged) when the file is missing or unreadable.
    bool load();
};
