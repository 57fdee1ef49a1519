/*
 * Works out what a hero may do with one skill from the stored level and flags and the definition
 * found by code. calCondition raises the flags, canUpgrade reads them, and the price checks then
 * compare the next level's price with a balance. The forms without arguments fetch definitions and
 * wallet through EconomyLinks and pass them to the forms that take them.
 */
#include "economy/SkillSave.h"

#include "data/PlayerData.h"
#include "economy/EconomyLinks.h"
#include "economy/SkillDefine.h"

int SkillSave::condition(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= conditions.size()) return 0;
    return conditions[static_cast<std::size_t>(index)];
}

void SkillSave::setCondition(int index, int value) {
    if (index < 0) return;
    // The list grows to fit the index: writing flag 2 into a list of one entry makes it three
    // long, with the gap filled by 0.
    if (conditions.size() <= static_cast<std::size_t>(index))
        conditions.resize(static_cast<std::size_t>(index) + 1, 0);
    conditions[static_cast<std::size_t>(index)] = value;
}

void SkillSave::calCondition(const SkillDefine& define, int heroLevel) {
    const Skill* skill = define.getSkill(code);
    if (!skill) return;
    if (skill->isUnlock(heroLevel)) {
        setCondition(kLevelMet, 1);
        setCondition(kLearned, 1);
    }
    // Copied even while the hero's level is too low, because the locked slot and the detail panel
    // print it.
    levelReq = skill->levelReq;
}

bool SkillSave::isMaxLevel() const {
    return level >= Skill::kMaxLevel;
}

int SkillSave::nextGoldPrice(const SkillDefine& define) const {
    const Skill* skill = define.getSkill(code);
    // -1 stands for no price; canUpgradeGold and SkillSlotUI::canAffordBoth test for a negative
    // price before comparing it with a balance.
    return skill ? skill->getGoldNextLevel(level) : -1;
}

int SkillSave::nextRubyPrice(const SkillDefine& define) const {
    const Skill* skill = define.getSkill(code);
    return skill ? skill->getRubyNextLevel(level) : -1;
}

bool SkillSave::canUpgradeGold(const SkillDefine& define, int gold) const {
    if (!canUpgrade() || isMaxLevel()) return false;
    const int price = nextGoldPrice(define);
    // Without the first test a price of -1 would pass with any balance of 0 or more. At a price of
    // 300, 300 gold is enough and 299 is not.
    return price >= 0 && price <= gold;
}

bool SkillSave::canUpgradeRuby(const SkillDefine& define, int ruby) const {
    if (!canUpgrade() || isMaxLevel()) return false;
    const int price = nextRubyPrice(define);
    return price >= 0 && price <= ruby;
}

namespace {
// The definitions and the wallet of the hero in play, when both are there.
template <class F>
bool withDefinitionsAndWallet(F&& f) {
    const EconomyLinks* links = EconomyLinks::installed;
    const SkillDefine* define = links ? links->skills() : nullptr;
    const PlayerData* player = links ? links->wallet() : nullptr;
    // The null tests run before f, so the references it gets are bound to real objects; a missing
    // link, definition set or wallet gives false.
    return define && player && f(*define, *player);
}
}  // namespace

bool SkillSave::canUpgradeGold() const {
    return withDefinitionsAndWallet([this](const SkillDefine& d, const PlayerData& p) { return canUpgradeGold(d, p.gold); });
}

bool SkillSave::canUpgradeRuby() const {
    return withDefinitionsAndWallet([this](const SkillDefine& d, const PlayerData& p) { return canUpgradeRuby(d, p.ruby); });
}

std::string SkillSave::getLevelString() const {
    return "Lv." + std::to_string(level) + "/10";
}
