/*
 * Loads the authored achievements and filters them, so that later lookups by code meet only
 * entries that passed every check. The checks form one chain, so an entry is logged with the first
 * reason that applies.
 */
#include "economy/AchievementDefine.h"

#include <set>

#include "platform/core/Log.h"
#include "platform/store/ContentLoad.h"

const Achievement* AchievementDefine::getAchievement(const std::string& code) const {
    for (const auto& a : achievements) {
        if (a.code == code) return &a;
    }
    return nullptr;
}

bool AchievementDefine::load(const MainItemsDefine* items) {
    const bool loaded = zb::loadContentInto(*this, kContentPath);
    // The filter runs even after a failed load, on whatever the list then holds.
    dropUnsound(items);
    return loaded;
}

void AchievementDefine::dropUnsound(const MainItemsDefine* items) {
    // A code is taken before the later checks run: if its first entry is dropped for target 0, a
    // second entry of that code is still refused.
    std::set<std::string> seen;
    std::vector<Achievement> kept;
    for (auto& a : achievements) {
        std::string why;
        if (a.code.empty()) {
            why = "no code";
        } else if (!seen.insert(a.code).second) {
            why = "a second achievement of that code";
        } else if (a.number < 1) {
            why = "target " + std::to_string(a.number);
        } else if (a.numberStep < 1) {
            why = "target step " + std::to_string(a.numberStep);
        } else if (a.giftValueStep < 0) {
            why = "gift step " + std::to_string(a.giftValueStep);
        } else {
            why = a.gift.problem(items);
        }
        if (why.empty()) {
            // Moving is fine here because only the other branch still reads the entry, for its log
            // line.
            kept.push_back(std::move(a));
        } else {
            zb::Log::error("achievement \"" + a.code + "\" left out: " + why);
        }
    }
    achievements = std::move(kept);
}
