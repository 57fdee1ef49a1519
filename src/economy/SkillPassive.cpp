/*
 * Hands the value at a level, coloured and with a percent sign, to replaceValue; SkillTreeManager
 * swaps that sign afterwards for RESTORE-HP.
 */
#include "economy/SkillPassive.h"

std::string SkillPassive::getDetailSkill(int level) const {
    return replaceValue(detailSkill, kValueColor + std::to_string(getEffectValue(level)) + "%</color>");
}
