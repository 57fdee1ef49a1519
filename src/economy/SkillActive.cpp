/*
 * Puts a level's damage and cooldown into coloured display text; a level outside the arrays prints
 * as 0.
 */
#include "economy/SkillActive.h"

std::string SkillActive::getCoolDown(int level) const {
    return std::string("CoolDown: ") + kValueColor + std::to_string(getCoolDownSeconds(level)) +
           "</color> sec";
}

std::string SkillActive::getDetailSkill(int level) const {
    return replaceValue(detailSkill, kValueColor + std::to_string(getDamage(level)) + "</color>");
}
