/*
 * Answers the questions records ask about their neighbours by looking up the DataHolder at the
 * moment of each call. One object implements the interfaces, and install() publishes it as the
 * fallback that Linked uses for a record that was given no links of its own. Each method tests the
 * hub first and answers null, nothing or an empty list without it, so callers must handle those
 * answers. Pointers are handed out raw, for use at once rather than for keeping.
 */
#include "data/HubSide.h"

#include "data/DataHolder.h"
#include "data/PlayerData.h"
#include "economy/AchievementData.h"
#include "economy/GrownGiftDefine.h"
#include "economy/MissionData.h"
#include "economy/SkillData.h"
#include "economy/SkillDefine.h"
#include "items/Inventory.h"
#include "items/MainItemsDefine.h"

namespace {
DataHolder* hub() { return DataHolder::Instance(); }

// The hub's side of the neighbour interfaces: every answer is read from the hub of the loaded
// scenes when asked, so the records see the hero in play and whatever record the hub holds now,
// and see nothing once the hub is gone. One for the whole process; it holds no state.
class HubLinks final : public ProfileLinks, public EconomyLinks {
public:
    void addDone(unsigned books, const std::string& code, int value) const override;

    std::array<PlayerData*, 2> heroProfiles() const override;
    const PlayerDefine* defineOf(const PlayerData& profile) const override;
    MainItemInven* mainItem(const std::string& key) const override;
    void optionsOf(const std::string& key, const std::function<void(int, int, int)>& fn) const override;
    std::optional<int> passiveEffect(const PlayerData& profile, const char* code) const override;
    std::vector<int> growthGiftLevels() const override;

    PlayerData* wallet() const override;
    Inventory* inventory() const override;
    const MainItemsDefine* mainItems() const override;
    const NItemDefine* costTables() const override;

    const MissionDefine* missions() const override;
    const AchievementDefine* achievements() const override;
    const SkillDefine* skills() const override;
    const ItemDefine* rewardViews() const override;
    PlayerData* profileOf(const SkillData& skills) const override;
};

const HubLinks& links() {
    // Built on the first call and kept until the process ends, so the addresses given out by
    // install() stay valid however often a hub comes and goes.
    static const HubLinks one;
    return one;
}
}  // namespace

namespace hubside {
const ProfileLinks& profileLinks() { return links(); }
const EconomyLinks& economyLinks() { return links(); }

// Each pointer gets the address of the same object, so a second call changes nothing.
void install() {
    ProfileLinks::installed = &links();
    ItemLinks::installed = &links();
    EconomyLinks::installed = &links();
}
}  // namespace hubside

// books is a set of bits, so one call can advance missions and achievements together. A record the
// hub does not hold is passed over and the other still counts.
void HubLinks::addDone(unsigned books, const std::string& code, int value) const {
    DataHolder* h = hub();
    if (!h) return;
    if ((books & Missions) && h->missionData) h->missionData->addDone(nullptr, code, value);
    if ((books & Achievements) && h->achievementData) h->achievementData->addDone(nullptr, code, value);
}

std::array<PlayerData*, 2> HubLinks::heroProfiles() const {
    DataHolder* h = hub();
    if (!h) return {nullptr, nullptr};
    // Either entry may be null; forBothHeroes in PlayerData skips such entries.
    return {h->brakkon_playerData.get(), h->princessDark_playerData.get()};
}

const PlayerDefine* HubLinks::defineOf(const PlayerData& profile) const {
    DataHolder* h = hub();
    if (!h) return nullptr;
    return profile.isFirstHero() ? h->brakkon_playerDefine.get() : h->princessDark_playerDefine.get();
}

MainItemInven* HubLinks::mainItem(const std::string& key) const {
    DataHolder* h = hub();
    if (!h || !h->inventory) return nullptr;
    return h->inventory->getMainItemByKey(key);
}

void HubLinks::optionsOf(const std::string& key, const std::function<void(int, int, int)>& fn) const {
    DataHolder* h = hub();
    if (!h || !h->mainItemsDefine) return;
    // mainItem() also gives null when the hub has no inventory, so the test below covers that case
    // too.
    const MainItemInven* item = mainItem(key);
    if (!item) return;  // an empty slot, or a key the inventory no longer holds
    const MainItem* itemDef = h->mainItemsDefine->getMainByCode(item->code);
    if (!itemDef) return;
    for (const OptionItem& op : itemDef->optionItem) {
        // The sum is cut to a whole number only at the end, so fractions per level add up. A value
        // of 10 with 1.5 per level gives 11 at level 1, 13 at level 2 and 14 at level 3.
        const int v = static_cast<int>(op.value + op.increaPerlevel * static_cast<float>(item->level));
        fn(static_cast<int>(op.getTarget()), static_cast<int>(op.getType()), v);
    }
}

std::optional<int> HubLinks::passiveEffect(const PlayerData& profile, const char* code) const {
    // The profile's own hero's skills: at start-up both heroes are refreshed while the current-hero
    // reference still points at the first one.
    DataHolder* h = hub();
    if (!h) return std::nullopt;
    const SkillData* skills = profile.isFirstHero() ? h->brakkon_skillData.get() : h->princessDark_skillData.get();
    if (!skills || !h->skillDefine) return std::nullopt;
    const SkillSave* s = skills->getASkill(code);
    // A skill below level 1 has no effect yet, which the caller sees as "no bonus" rather than as
    // a bonus of 0.
    if (!s || s->level < 1) return std::nullopt;
    const SkillPassive* passive = h->skillDefine->getPassive(code);
    // The table is indexed by the level itself, so entry 0 is not used. Six entries serve levels 1
    // to 5; level 6 gives no effect instead of reading past the end.
    if (!passive || static_cast<std::size_t>(s->level) >= passive->effectValue.size()) return std::nullopt;
    return passive->effectValue[static_cast<std::size_t>(s->level)];
}

std::vector<int> HubLinks::growthGiftLevels() const {
    std::vector<int> levels;
    DataHolder* h = hub();
    if (h && h->grownGiftDefine) {
        // The definition's order is kept, because PlayerData::refreshGrownGift matches these
        // levels to its gift states by position.
        for (const auto& gift : h->grownGiftDefine->growGifts) levels.push_back(gift.level);
    }
    return levels;
}

PlayerData* HubLinks::wallet() const {
    DataHolder* h = hub();
    return h ? h->playerData.get() : nullptr;
}

Inventory* HubLinks::inventory() const {
    DataHolder* h = hub();
    return h ? h->inventory.get() : nullptr;
}

const MainItemsDefine* HubLinks::mainItems() const {
    DataHolder* h = hub();
    return h ? h->mainItemsDefine.get() : nullptr;
}

const NItemDefine* HubLinks::costTables() const {
    DataHolder* h = hub();
    return h ? h->nItemDefine.get() : nullptr;
}

const MissionDefine* HubLinks::missions() const {
    DataHolder* h = hub();
    return h ? h->missionDefine.get() : nullptr;
}

const AchievementDefine* HubLinks::achievements() const {
    DataHolder* h = hub();
    return h ? h->achievementDefine.get() : nullptr;
}

const SkillDefine* HubLinks::skills() const {
    DataHolder* h = hub();
    return h ? h->skillDefine.get() : nullptr;
}

const ItemDefine* HubLinks::rewardViews() const {
    DataHolder* h = hub();
    return h ? h->shopItemDefine.get() : nullptr;
}

PlayerData* HubLinks::profileOf(const SkillData& skills) const {
    DataHolder* h = hub();
    if (!h) return nullptr;
    // The owner is found by comparing addresses, not contents. A skill record that is neither
    // hero's, or whose hero has no profile, falls through to the current hero's profile, which may
    // itself be null.
    if (&skills == h->brakkon_skillData.get() && h->brakkon_playerData) return h->brakkon_playerData.get();
    if (&skills == h->princessDark_skillData.get() && h->princessDark_playerData) {
        return h->princessDark_playerData.get();
    }
    return h->playerData.get();
}
