#pragma once
#include <string>
#include <vector>

class Skill;
class SkillDefine;

// A hero's progress on one skill, kept inside its skill record.
struct SkillSave {
    // Flags of `conditions`: 0 and 1 are set for good once the hero level requirement is met (a
    // skill with flag 0 set counts as learned, at whatever level); 2 is the group flag.
    static constexpr int kLearned = 0;
    static constexpr int kLevelMet = 1;
    static constexpr int kGroup = 2;

    std::string code;
    int level = 0;
    int levelReq = 0;
    std::vector<int> conditions{0, 0, 0};

    template <class V>
    void fields(V& v) {
        v("code", code);
        v("level", level);
        v("levelReq", levelReq);
        v("conditions", conditions);
    }

    // A stored list shorter than three reads its missing flags as 0.
    int condition(int index) const;
    void setCondition(int index, int value);

    // Copies the definition's requirement and sets flags 0 and 1 once heroLevel meets it; flags are
    // never cleared here. A code with no definition changes nothing.
    void calCondition(const SkillDefine& define, int heroLevel);
    bool canUpgrade() const { return condition(kLearned) == 1 && condition(kLevelMet) == 1; }
    bool isMaxLevel() const;
    // Upgradable now with that balance. A currency with no price for the next level cannot buy it.
    bool canUpgradeGold(const SkillDefine& define, int gold) const;
    bool canUpgradeRuby(const SkillDefine& define, int ruby) const;
    // The same with the wallet of the data hub's selected hero; false without one.
    bool canUpgradeGold() const;
    bool canUpgradeRuby() const;
    int nextGoldPrice(const SkillDefine& define) const;
    int nextRubyPrice(const SkillDefine& define) const;
    // "Lv." + level + "/10".
    std::string getLevelString() const;
};
