/*
 * Keeps a hero's skill levels and condition flags, and buys levels against the authored
 * definitions. Entries and definitions are joined by skill code, and a lookup that misses either
 * side yields zero, null or false. The overloads without a player or balance find one through the
 * links and then call the explicit versions, so the rules stand in one place.
 */
#include "economy/SkillData.h"

#include "data/PlayerData.h"
#include "economy/SkillDefine.h"

namespace {
constexpr const char* kUpSkill = "UP-SKILL";
constexpr const char* kNormalAttack = "NORMAL-ATK";
constexpr const char* kNormalAttack2 = "NORMAL-2";
constexpr const char* kDash = "TORNADO";
}  // namespace

std::shared_ptr<SkillData> SkillData::shipped(const std::string& s) {
    auto record = std::make_shared<SkillData>(s);
    record->loadShippedRecord();
    return record;
}

// Existing entries keep their place and code; only level and conditions are reset.
void SkillData::initFirstTime() {
    // The entries are the hero's authored list; a record made without it takes it from the file.
    if (skillSaves.empty()) loadShippedRecord();
    for (auto& s : skillSaves) {
        if (s.code == kNormalAttack || s.code == kNormalAttack2) {
            s.level = 1;
            s.conditions = {1, 1, 1};
        } else if (s.code == kDash) {
            s.level = 0;
            s.conditions = {1, 0, 0};
        } else {
            s.level = 0;
            s.conditions = {0, 0, 0};
        }
    }
}

const SkillDefine* SkillData::definitions() const {
    // A bound set wins over the hub's, so a record can work without any links.
    if (define_) return define_.get();
    const EconomyLinks* l = links();
    return l ? l->skills() : nullptr;
}

PlayerData* SkillData::ownPlayer() const {
    const EconomyLinks* l = links();
    return l ? l->profileOf(*this) : nullptr;
}

SkillSave* SkillData::getASkill(const std::string& code) {
    for (auto& s : skillSaves) {
        if (s.code == code) return &s;
    }
    return nullptr;
}

const SkillSave* SkillData::getASkill(const std::string& code) const {
    // The cast only reuses the search above, which changes nothing; the result is const again for
    // the caller.
    return const_cast<SkillData*>(this)->getASkill(code);
}

bool SkillData::isLearedSkill(const std::string& code) const {
    const SkillSave* s = getASkill(code);
    return s && s->condition(SkillSave::kLearned) == 1;
}

int SkillData::getDamageAskill(const std::string& code) const {
    const SkillSave* s = getASkill(code);
    const SkillDefine* define = definitions();
    const SkillActive* active = define ? define->getActive(code) : nullptr;
    return s && active ? active->getDamage(s->level) : 0;
}

int SkillData::getEffectASkill(const std::string& code) const {
    const SkillSave* s = getASkill(code);
    const SkillDefine* define = definitions();
    const SkillPassive* passive = define ? define->getPassive(code) : nullptr;
    return s && passive ? passive->getEffectValue(s->level) : 0;
}

void SkillData::calCondition(int heroLevel) {
    if (const SkillDefine* define = definitions()) {
        for (auto& s : skillSaves) s.calCondition(*define, heroLevel);
    }
    // Saves even when no definitions were found and no entry was checked.
    save();
}

void SkillData::calCondition() {
    if (PlayerData* player = ownPlayer()) calCondition(player->level);
}

// Codes in the group that have no entry in this record are skipped.
void SkillData::lockSkillInGroup(const Skill& skill) {
    for (const auto& member : skill.inGroupSkills) {
        if (SkillSave* s = getASkill(member)) s->setCondition(SkillSave::kGroup, 0);
    }
}

bool SkillData::upgrade(const std::string& code, int type, PlayerData& player) {
    SkillSave* entry = getASkill(code);
    const SkillDefine* define = definitions();
    // Every check that returns false comes before the payment, so a refused upgrade costs nothing.
    if (!entry || !define || !entry->canUpgrade() || entry->isMaxLevel()) return false;
    const Skill* skill = define->getSkill(code);
    if (!skill) return false;
    const bool gold = type == kPayGold;
    // The price is read at the current level: an entry at level 3 pays the price of going from 3
    // to 4.
    const int price = gold ? skill->getGoldNextLevel(entry->level) : skill->getRubyNextLevel(entry->level);
    if (price < 0) return false;
    // A refusal leaves here with nothing changed.
    if (gold) {
        // Payment comes before the level changes, so an exception thrown here leaves the entry as
        // it was.
        player.addGold(-price);
    } else {
        player.addRuby(-price);
    }
    const int oldLevel = entry->level;
    entry->level += 1;
    // The group is locked only on the step from level 0 to 1; later levels leave those flags
    // alone.
    if (oldLevel == 0) lockSkillInGroup(*skill);
    // The new level and group flags are in place before the save, the stat refresh and the event,
    // so listeners of `onUpgraded` already see the raised level.
    save();
    player.reCalStat();
    if (const EconomyLinks* l = links()) l->addDone(ProgressTracker::Missions, kUpSkill, 1);
    onUpgraded.raise(code, type);
    return true;
}

bool SkillData::upgrade(const std::string& code, int type) {
    PlayerData* player = ownPlayer();
    return player ? upgrade(code, type, *player) : false;
}

int SkillData::countCanUpgrade(int gold, int ruby) const {
    const SkillDefine* define = definitions();
    if (!define) return 0;
    int n = 0;
    for (const auto& s : skillSaves) {
        // Each currency is tested against the full balance and a skill counts once even if both
        // can pay. The result is how many skills could be upgraded singly, not how many the
        // balance covers together.
        if (s.canUpgradeGold(*define, gold) || s.canUpgradeRuby(*define, ruby)) ++n;
    }
    return n;
}

int SkillData::countCanUpgrade() const {
    const EconomyLinks* l = links();
    const PlayerData* player = l ? l->wallet() : nullptr;
    return player ? countCanUpgrade(player->gold, player->ruby) : 0;
}
