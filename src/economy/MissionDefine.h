#pragma once
#include <string>
#include <vector>

#include "economy/Mission.h"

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
    // Reads the authored set; false (and logged) when the file is missing or unreadable.
    bool load();
};
