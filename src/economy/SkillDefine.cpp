/*
 * Finds skill definitions by code in two separate lists, and fills them from the content file at
 * `kContentPath`.
 */
#include "economy/SkillDefine.h"

#include "platform/store/ContentLoad.h"

const Skill* SkillDefine::getSkill(const std::string& code) const {
    // Passives are searched first, so a code present in both lists resolves to the passive one.
    if (const Skill* s = getPassive(code)) return s;
    return getActive(code);
}

const SkillPassive* SkillDefine::getPassive(const std::string& code) const {
    for (const auto& s : skillPassives) {
        if (s.code == code) return &s;
    }
    return nullptr;
}

const SkillActive* SkillDefine::getActive(const std::string& code) const {
    for (const auto& s : skillActives) {
        if (s.code == code) return &s;
    }
    return nullptr;
}

bool SkillDefine::load() {
    return zb::loadContentInto(*this, kContentPath);
}
