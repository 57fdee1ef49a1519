#pragma once
#include <string>
#include <vector>

#include "economy/SkillActive.h"
#include "economy/SkillPassive.h"

// The skills of both heroes as authored; shipped only, never stored. Each hero's skill record lists
// the codes it owns; the passives are shared by code.
class SkillDefine {
public:
    static constexpr const char* kContentPath = "Defs/SkillDefine";

    std::vector<SkillPassive> skillPassives;
    std::vector<SkillActive> skillActives;

    template <class V>
    void fields(V& v) {
        v("skillPassives", skillPassives);
        v("skillActives", skillActives);
    }

    // The first passive with that code, else the first active, else none.
    const Skill* getSkill(const std::string& code) const;
    const SkillPassive* getPassive(const std::string& code) const;
    const SkillActive* getActive(const std::string& code) const;

    // Reads the authored set; false (and logged) when the file is missing or unreadable.
    bool load();
};
