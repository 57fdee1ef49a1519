/*
 * Reads the authored daily missions, then filters out the unsound ones, so that later lookups by
 * code return a playable entry or null.
 */
#include "economy/MissionDefine.h"

#include <set>

#include "platform/core/Log.h"
#include "platform/store/ContentLoad.h"

const Mission* MissionDefine::getMission(const std::string& code) const {
    for (const auto& m : missions) {
        if (m.code == code) return &m;
    }
    return nullptr;
}

bool MissionDefine::load(const MainItemsDefine* items) {
    const bool loaded = zb::loadContentInto(*this, kContentPath);
    // Runs even after a failed read. The result tells whether the read worked, not whether entries
    // were dropped.
    dropUnsound(items);
    return loaded;
}

void MissionDefine::dropUnsound(const MainItemsDefine* items) {
    std::set<std::string> seen;
    std::vector<Mission> kept;
    for (auto& m : missions) {
        std::string why;
        if (m.code.empty()) {
            why = "no code";
        } else if (!seen.insert(m.code).second) {
            // The code is taken before target and gift are checked: when the first "A" has target
            // 0, a second "A" is left out as well.
            why = "a second mission of that code";
        } else if (m.number < 1) {
            why = "target " + std::to_string(m.number);
        } else {
            why = m.gift.problem(items);
        }
        if (why.empty()) {
            kept.push_back(std::move(m));
        } else {
            zb::Log::error("mission \"" + m.code + "\" left out: " + why);
        }
    }
    missions = std::move(kept);
}
