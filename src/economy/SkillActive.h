#pragma once
#include <string>
#include <vector>

#include "economy/Skill.h"

// An attack of the tree: a damage value and a cooldown for each level 0 to 10. The fight adds the
// hero's attack to the damage (the pet's damage stands alone).
class SkillActive : public Skill {
public:
    std::vector<int> damages;
    std::vector<int> coolDowns;  // seconds

    template <class V>
    void fields(V& v) {
        skillFields(v);
        v("damages", damages);
        v("coolDowns", coolDowns);
    }

    int getDamage(int level) const { return entryAt(damages, level); }
    int getCoolDownSeconds(int level) const { return entryAt(coolDowns, level); }
    // "CoolDown: <color=#33FF00FF>" + seconds + "</color> sec".
    std::string getCoolDown(int level) const;
    std::string getDetailSkill(int level) const override;
};
