#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/DataModel.h"
#include "data/Linked.h"
#include "economy/EconomyLinks.h"
#include "economy/SkillSave.h"
#include "platform/core/Event.h"

class PlayerData;
class Skill;
class SkillDefine;

// One hero's progress through its skill tree: one entry per skill of that hero, in authored order.
// The two heroes' records are told apart by `str` ("Brakkon", "PrincessDark"), which never changes.
class SkillData : public Record<SkillData>, public Linked<EconomyLinks> {
public:
    static constexpr const char* kTypeName = "SkillData";
    static constexpr const char* kBrakkonStr = "Brakkon";
    static constexpr const char* kPrincessDarkStr = "PrincessDark";
    // Paying in any other currency type than this one pays in ruby.
    static constexpr int kPayGold = 0;

    // A level was bought (code, currency type). The skill screen plays its pay sound and the menu
    // badge recounts.
    static inline zb::Event<const std::string&, int> onUpgraded;

    std::vector<SkillSave> skillSaves;

    SkillData() = default;
    explicit SkillData(std::string s) : Record(std::move(s)) {}

    template <class V>
    void fields(V& v) {
        v("skillSaves", skillSaves);
    }

    // A record with its shipped entries (content/Records/SkillData<str>.json).
    static std::shared_ptr<SkillData> shipped(const std::string& s);

    // The basic attack starts learned at level 1, the dash learned at level 0 but waiting for its
    // level requirement before it can be upgraded; every other skill starts locked at level 0.
    void initFirstTime() override;
    void loadFromFireBase() override { remoteNotSupported(); }

    SkillSave* getASkill(const std::string& code);
    const SkillSave* getASkill(const std::string& code) const;
    // Learned once its requirement was met, at whatever level (level 0 included).
    bool isLearedSkill(const std::string& code) const;
    // Damage of an active skill at its entry's level; 0 for a code that is no active skill of the
    // definitions or has no entry here.
    int getDamageAskill(const std::string& code) const;
    // Effect of a passive skill at its entry's level; 0 likewise.
    int getEffectASkill(const std::string& code) const;

    // The requirement check on every entry against the hero's stored level, then a save.
    void calCondition(int heroLevel);
    // The same with the level of this record's own hero in the data hub; nothing without one.
    void calCondition();
    // Clears the group flag of every entry that the skill lists in its group.
    void lockSkillInGroup(const Skill& skill);

    // Buys the next level of a skill: pays the player (type kPayGold: gold, any other: ruby), raises
    // the level (learning a level-0 skill locks its group), saves, refreshes the player's stats and
    // reports "UP-SKILL" to the missions. False, and nothing changes, when the skill cannot be
    // upgraded, is at the top level or has no price in that currency. A balance too small refuses
    // with GameError "NOT_ENOUGHT_GOLD" or "NOT_ENOUGHT_RUBY" and changes nothing.
    bool upgrade(const std::string& code, int type, PlayerData& player);
    // The same paid by this record's own hero in the data hub; false without one.
    bool upgrade(const std::string& code, int type);

    // Entries that one of the currencies can upgrade now (the menu badge's counter).
    int countCanUpgrade(int gold, int ruby) const;
    // With the wallet of the data hub's selected hero; 0 without one.
    int countCanUpgrade() const;

    static const char* paySound(int type) { return type == kPayGold ? "PayGold" : "PayRuby"; }

    // The definitions this record reads: the bound set, else the hub's.
    void useDefinitions(std::shared_ptr<const SkillDefine> define) { define_ = std::move(define); }
    const SkillDefine* definitions() const;
    // This record's own hero in the data hub (by the hub's hero records), else the selected hero.
    PlayerData* ownPlayer() const;

private:
    std::shared_ptr<const SkillDefine> define_;
};
