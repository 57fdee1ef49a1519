#pragma once
#include "items/ItemLinks.h"

struct AchievementDefine;
class ItemDefine;
struct MissionDefine;
class SkillData;
class SkillDefine;

// What the mission, achievement, skill and gift records read of the records around them, besides
// the wallet, the inventory and the item definitions.
class EconomyLinks : public ItemLinks {
public:
    // Put out by the hub for entries and records it did not make.
    static inline const EconomyLinks* installed = nullptr;

    virtual const MissionDefine* missions() const = 0;
    virtual const AchievementDefine* achievements() const = 0;
    virtual const SkillDefine* skills() const = 0;
    // The pictures of what rewards hold.
    virtual const ItemDefine* rewardViews() const = 0;
    // The profile of the hero a skill record belongs to, else the hero in play.
    virtual PlayerData* profileOf(const SkillData& skills) const = 0;
};
