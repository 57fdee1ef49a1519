#pragma once
#include <string>
#include <vector>

#include "economy/Mission.h"

class MainItemsDefine;

// The daily missions as authored; shipped only, never stored.
struct MissionDefine {
    static constexpr const char* kContentPath = "Defs/MissionDefine";

    std::vector<Mission> missions;

    template <class V>
    void fields(V& v) {
        v("missions", missions);
    }

    // The first mission with that code, or none.
    const Mission* getMission(const std::string& code) const;
    // Reads the authored set; false (and logged) when the file is missing or unreadable. Unsound
    // entries are left out (see dropUnsound).
    bool load(const MainItemsDefine* items = nullptr);
    // Leaves out, with one log line each, the entries that cannot be played or paid soundly: no code,
    // a code already taken, a target below 1, a gift that is not sound (Gift::problem).
    // The rest are kept as authored.
    void dropUnsound(const MainItemsDefine* items);
};
