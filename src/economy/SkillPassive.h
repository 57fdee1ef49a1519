#pragma once
#include <string>
#include <vector>

#include "economy/Skill.h"

// What a passive skill raises; authored for the screens, no rule reads it.
enum class AddType { HP = 0, DEF = 1, ATK = 2, SPEED = 3, GOLD = 4, EXP = 5, MATERIAL = 6, SPECIAL = 7 };

// A bonus of the tree: one value for each level 0 to 10, a percentage for most codes and an amount
// of HP for "RESTORE-HP".
class SkillPassive : public Skill {
public:
    std::vector<int> effectValue;
    int addType = static_cast<int>(AddType::HP);
    std::string specialDetail;

    template <class V>
    void fields(V& v) {
        skillFields(v);
        v("effectValue", effectValue);
        v("addType", addType);
        v("specialDetail", specialDetail);
    }

    int getEffectValue(int level) const { return entryAt(effectValue, level); }
    std::string getDetailSkill(int level) const override;
};
