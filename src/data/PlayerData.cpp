/*
 * Keeps one hero's profile: wallet, experience, stats, worn items and gift states. Wallet balances
 * and gift progress are common to both heroes, which is done by copying: the profile that is
 * called makes the change and saves, then the results are written into the other profile and saved
 * there. Stats go from the definition's value through the item options to a passive skill, and are
 * recomputed on a level-up or an equipment change. Neighbours are reached through links(), which
 * may be null, so the code tests it before use.
 */
#include "data/PlayerData.h"

#include <cmath>
#include <functional>
#include <limits>
#include <utility>

#include "data/CounterFather.h"
#include "data/CustomInt.h"
#include "data/DatePassHelper.h"
#include "data/GameError.h"
#include "data/PlayerDefine.h"
#include "platform/core/Log.h"
#include "services/YFireBaseAnalytic.h"

namespace {
// Option targets that change stats.
constexpr int kTargetDef = 0;
constexpr int kTargetAtk = 1;
constexpr int kTargetHp = 2;
// Option types, compared with the numbers optionsOf() passes on. forEachOption ignores other
// types.
constexpr int kBonusAdd = 0;
constexpr int kBonusPercent = 1;

// Kind numbers: ARMOR 0, RING 1, GLOVER 2, AMULET 3, PANTS 4, SHOE 5. Stats walk them in this order.
constexpr int kStatKindOrder[] = {0, 3, 1, 4, 5, 2};

// Runs f on the listed profiles, skipping another hero that is not in use so that nothing is
// written into it. self gets f even when there are no links or the links do not list it, as with a
// profile made on its own.
template <class F>
void forBothHeroes(PlayerData& self, F&& f) {
    bool selfDone = false;
    if (const ProfileLinks* links = self.links()) {
        for (PlayerData* p : links->heroProfiles()) {
            if (!p || (p != &self && !p->inUse())) continue;
            f(*p);
            selfDone = selfDone || p == &self;
        }
    }
    if (!selfDone) f(self);
}
}  // namespace

void PlayerData::loadFromPref() {
    inUse_ = true;
    DataModel::loadFromPref();
    // A save written by another version (or edited by hand) may hold arrays of another length; the
    // screens and badges index them by day, level and gift, so they are made whole before anyone reads.
    if (repairLoaded()) save();
}

namespace {
// Gift states are -1 locked, 0 open to claim and 1 claimed. Cut or filled at the end, so existing
// states keep their index: for length 4, {1, 0} becomes {1, 0, -1, -1}. Returns true when
// something changed, which tells loadFromPref to save.
bool fitLength(std::vector<int>& states, std::size_t length, const char* what, const std::string& owner) {
    if (states.size() == length) return false;
    zb::Log::error("PlayerData " + owner + ": " + what + " held " + std::to_string(states.size()) +
                   " states instead of " + std::to_string(length) + "; missing ones are locked, extra ones dropped");
    states.resize(length, -1);
    return true;
}
}  // namespace

namespace {
// Both limits are allowed values; anything outside moves to the nearer one, so a level of -3
// becomes 0.
bool fitRange(int& value, int low, int high, const char* what, const std::string& owner) {
    if (value >= low && value <= high) return false;
    const int fitted = value < low ? low : high;
    zb::Log::error("PlayerData " + owner + ": " + what + " held " + std::to_string(value) + "; set to " +
                   std::to_string(fitted));
    value = fitted;
    return true;
}
}  // namespace

bool PlayerData::repairLoaded() {
    bool changed = repairGiftStates();
    // The level indexes the stat table; a spend is refused below zero, so a negative balance or
    // count can only come from a save written before the counters stopped at their limit.
    constexpr int kMaxInt = std::numeric_limits<int>::max();
    // The repair call stands to the left of || so that it runs each time. With changed first, the
    // short circuit would skip the remaining repairs after the first one.
    changed = fitRange(level, 0, kMaxLevel, "level", str) || changed;
    for (auto [field, what] : {std::pair{&gold, "gold"},
                               {&ruby, "ruby"},
                               {&energy, "energy"},
                               {&skip, "skip"},
                               {&exp, "exp"},
                               {&totalKillMons, "totalKillMons"},
                               {&totalLevelPassed, "totalLevelPassed"},
                               {&playCount, "playCount"},
                               {&bestCombo, "bestCombo"}}) {
        changed = fitRange(*field, 0, kMaxInt, what, str) || changed;
    }
    return changed;
}

bool PlayerData::repairGiftStates() {
    bool changed = fitLength(dailyGift, kDailyDays, "dailyGift", str);
    changed = fitLength(rewardIAPStackGift, kVipLevels, "rewardIAPStackGift", str) || changed;
    changed = fitLength(rewardGrownGift, kGrownGifts, "rewardGrownGift", str) || changed;
    return changed;
}

void PlayerData::initFirstTime() {
    inUse_ = true;
    name.clear();
    // A slot holds a whole inventory key, which the links look up as it stands. The number after
    // the bar belongs to the key and is not the slot's type number.
    armorSlot = "ARMOR-TARV-WHITE|1";
    gloverSlot = "GLOVER-TARV-WHITE|6";
    ringSlot = "RING-TARV-WHITE|2";
    amuletSlot = "AMULET-TARV-WHITE|3";
    pantsSlot = "PANTS-TARV-WHITE|5";
    shoeSlot = "SHOE-TARV-WHITE|4";
    ruby = 100;
    gold = 1000;
    energy = 100;
    skip = 5;
    level = 0;
    hp = 0;
    exp = 0;
    def = 0;
    speed = 0;
    dailyGift.assign(kDailyDays, -1);
    totalIAPPurchared = 0.0f;
    rewardIAPStackGift.assign(kVipLevels, -1);
    rewardGrownGift.assign(kGrownGifts, -1);
    totalLevelPassed = 0;
    firstDate = DatePassHelper::getNowString(DatePassHelper::DateFormat::ddMMyyyy);
    totalKillMons = 0;
    bestCombo = 0;
    curVip = -1;
    clickedRate = false;
    playCount = 0;
    // Needs the purchase total and the gift states set above, since it picks the tier from one and
    // opens it in the other.
    unlockCurrentVip();
    save();
    // Opens the growth gifts already due at level 0, so level and rewardGrownGift must be set
    // before it.
    refreshGrownGift();
    save();
}

// Null without links or when they know no definition; callers test it each time.
const PlayerDefine* PlayerData::ownDefine() const {
    const ProfileLinks* l = links();
    return l ? l->defineOf(*this) : nullptr;
}

// ---------------------------------------------------------------- wallet

void PlayerData::addToWallet(Wallet w, int value) {
    // Indexed by the Wallet number, as is the changes table below, so their order must follow the
    // enum. Screens compare these texts, so the spelling must stay.
    static constexpr const char* codes[] = {"NOT_ENOUGHT_GOLD", "NOT_ENOUGHT_RUBY", "NOT_ENOUGHT_ENERGY",
                                            "NOT_ENOUGHT_SKIP"};
    // Gives a reference, so the same choice of field serves for reading this balance and for
    // writing the other hero's.
    auto field = [w](PlayerData& p) -> int& {
        switch (w) {
            case Wallet::Gold: return p.gold;
            case Wallet::Ruby: return p.ruby;
            case Wallet::Energy: return p.energy;
            case Wallet::Skip: break;
        }
        return p.skip;
    };
    // The check below widens both sides to long long, because negating the lowest int would
    // overflow.
    int& mine = field(*this);
    // A spend may take the balance to exactly zero, never below.
    if (value < 0 && static_cast<long long>(mine) < -static_cast<long long>(value)) {
        // Thrown before anything is changed, so a refused spend leaves balances, store and
        // listeners alone. With 50 gold, -50 leaves 0 and -51 throws.
        throw GameError(codes[static_cast<int>(w)]);
    }
    mine = CustomInt::add(mine, value);
    save();
    // The other hero receives the resulting balance, not the difference, so the two are equal
    // afterwards even if they were not before: 70 plus 30 here makes 100 there too, whatever it
    // held.
    const int now = mine;
    forBothHeroes(*this, [&](PlayerData& p) {
        if (&p == this) return;
        field(p) = now;
        p.save();
    });
    if (CounterFather* c = CounterFather::Instance()) {
        switch (w) {
            case Wallet::Gold: c->changeGold(); break;
            case Wallet::Ruby: c->changeRuby(); break;
            case Wallet::Energy: c->changeEnergy(); break;
            case Wallet::Skip: c->changeSkip(); break;
        }
    }
    static constexpr Change changes[] = {Change::Gold, Change::Ruby, Change::Energy, Change::Skip};
    // Raised last, when both profiles already hold and have saved the new balance. Only the
    // profile that was called raises it.
    onChanged.raise(*this, changes[static_cast<int>(w)]);
}

void PlayerData::addGold(int value) { addToWallet(Wallet::Gold, value); }
void PlayerData::addRuby(int value) { addToWallet(Wallet::Ruby, value); }
void PlayerData::addEnergy(int value) { addToWallet(Wallet::Energy, value); }
void PlayerData::addSkip(int value) { addToWallet(Wallet::Skip, value); }

// ---------------------------------------------------------------- level curve

int PlayerData::getNextLevelExp() const {
    // No next level exists at the top, so -1 stands for "no threshold".
    if (level >= kMaxLevel) return -1;
    const PlayerDefine* d = ownDefine();
    // Throws rather than returning 0, which addExp would take for a threshold already reached and
    // raise the level.
    if (!d) throw RecordError("no stat definition for " + str);
    return d->getValueStat(level + 1, 3);
}

// Each call gains at most one level and passes the rest on to itself. With 80 held, 250 gained and
// thresholds of 100, 150 and 200: 330 passes 100 and leaves 230, that passes 150 and leaves 80,
// which is kept. At the top level the rest is dropped.
void PlayerData::addExp(int value) {
    if (level >= kMaxLevel) return;
    const int sum = CustomInt::add(exp, value);
    const int next = getNextLevelExp();
    if (sum < next) {
        exp = sum;
    } else {
        // Cleared before the call for the rest, which adds to exp; the level is raised first too,
        // so that call reads the next threshold.
        exp = 0;
        level += 1;
        if (auto* a = YFireBaseAnalytic::THIS.get()) a->AnalyticLevelup(level);
        if (const ProfileLinks* l = links()) l->addDone(ProgressTracker::Achievements, "REACH-LEVEL", 1);
        // Listeners run here with the new level but before the rest of the experience is added and
        // the stats are recomputed.
        onChanged.raise(*this, Change::Level);
        refreshGrownGift();
        addExp(sum - next);
        // After the rest is added, so the stats are computed for the final level, and the saves
        // inside also store the final experience.
        reCalStat();
    }
    if (CounterFather* c = CounterFather::Instance()) c->changePlayerStat();
}

float PlayerData::getExpFloat() const {
    const int next = getNextLevelExp();
    return static_cast<float>(exp) / static_cast<float>(next);
}

// Cut, not rounded: 2 of 3 gives 66.
int PlayerData::getExpPercent() const { return static_cast<int>(getExpFloat() * 100.0f); }

std::string PlayerData::getExpString() const {
    return CustomInt::toString(exp) + "/" + CustomInt::toString(getNextLevelExp());
}

// ---------------------------------------------------------------- stats

void PlayerData::forEachOption(int target, const std::function<void(int value, bool percent)>& fn) const {
    const ProfileLinks* l = links();
    if (!l) return;
    // The order affects the result, because optionStat compounds percentages. It lists only kinds
    // slotOf knows, so the slot pointer below is not null.
    for (int kind : kStatKindOrder) {
        const std::string* slot = slotOf(kind);
        l->optionsOf(*slot, [&](int opTarget, int type, int v) {
            if (opTarget != target) return;
            if (type == kBonusPercent || type == kBonusAdd) fn(v, type == kBonusPercent);
        });
    }
}

// From 200, an option of +50 and then one of 10 percent give 250 and 275; the other way round they
// give 220 and 270. The division drops fractions, and the long long steps keep the product from
// overflowing before it is limited.
int PlayerData::optionStat(int stat, int target) const {
    // Percent options compound on the running total, in the kind order.
    forEachOption(target, [&](int v, bool percent) {
        stat = CustomInt::saturate(percent ? static_cast<long long>(stat) * v / 100 + stat
                                           : static_cast<long long>(stat) + v);
    });
    return stat;
}

int PlayerData::passiveStat(int stat, const char* code) const {
    // The profile's own hero's skills: at start-up both heroes are refreshed while the current-hero
    // reference still points at the first one.
    const ProfileLinks* l = links();
    const std::optional<int> effect = l ? l->passiveEffect(*this, code) : std::nullopt;
    // An effect of 15 on 275 adds 41 (41.25 cut) and gives 316. Without an effect the stat passes
    // through unchanged.
    return effect ? CustomInt::saturate(static_cast<long long>(*effect) * stat / 100 + stat) : stat;
}

// Takes the level as an argument, so a value for another level can be had without touching the
// profile. The passive comes after the items, so its percentage covers their bonuses as well.
int PlayerData::hpAt(int atLevel) const {
    const PlayerDefine* d = ownDefine();
    return d ? passiveStat(optionStat(d->getHP(atLevel), kTargetHp), "ADD-HP") : 0;
}

int PlayerData::atkAt(int atLevel) const {
    const PlayerDefine* d = ownDefine();
    return d ? passiveStat(optionStat(d->getATK(atLevel), kTargetAtk), "ADD-ATK") : 0;
}

int PlayerData::defAt(int atLevel) const {
    const PlayerDefine* d = ownDefine();
    return d ? passiveStat(optionStat(d->getDEF(atLevel), kTargetDef), "ADD-DEF") : 0;
}

void PlayerData::calHP() {
    // Without a definition hpAt() gives 0, and this test keeps that 0 from being saved over the
    // stored value. calAtk and calDEF do the same.
    if (!ownDefine()) return;
    hp = hpAt(level);
    save();
}

void PlayerData::calAtk() {
    if (!ownDefine()) return;
    atk = atkAt(level);
    save();
}

void PlayerData::calDEF() {
    if (!ownDefine()) return;
    def = defAt(level);
    save();
}

// The counters are told once, after all three stats are in place.
void PlayerData::reCalStat() {
    calHP();
    calAtk();
    calDEF();
    if (CounterFather* c = CounterFather::Instance()) c->changePlayerStat();
}

int PlayerData::getDamageBonus() const {
    const PlayerDefine* d = ownDefine();
    if (!d) return 0;
    const int base = d->getATK(level);
    int bonus = 0;
    // Percentages of the definition's attack, not compounding.
    forEachOption(kTargetAtk, [&](int v, bool percent) {
        // Only the part the items add, without the base or the passive skill: a base of 200 with
        // options of +50 and 10 percent gives 50 + 20 = 70, in either order.
        bonus = CustomInt::saturate(static_cast<long long>(bonus) +
                                    (percent ? static_cast<long long>(base) * v / 100 : v));
    });
    return bonus;
}

// ---------------------------------------------------------------- counters and name

void PlayerData::setName(const std::string& nameTxt) {
    name = nameTxt;
    save();
    if (CounterFather* c = CounterFather::Instance()) c->changeName();
}

void PlayerData::addTotalKillMons(int value) {
    totalKillMons = CustomInt::add(totalKillMons, value);
    save();
}

void PlayerData::addTotalPassLevel(int value) {
    totalLevelPassed = CustomInt::add(totalLevelPassed, value);
    save();
}

void PlayerData::setBestCombo(int value) {
    if (value > bestCombo) bestCombo = value;
    save();
}

void PlayerData::increaPlayCount() {
    playCount = CustomInt::add(playCount, 1);
    save();
}

bool PlayerData::canShowRate() const {
    // Zero needs its own test, since 0 % 5 is 0 too. The answer is yes at 2, 5, 10, 15 and so on.
    if (playCount == 0) return false;
    if (playCount == 2) return true;
    return playCount % 5 == 0;
}

std::string PlayerData::getGoldString() const { return CustomInt::toString(gold); }
std::string PlayerData::getRubyString() const { return CustomInt::toString(ruby); }

// ---------------------------------------------------------------- equipment

std::string* PlayerData::slotOf(int type) {
    // The numbers are those of kStatKindOrder. An unknown type gives null, which callers taking a
    // type from outside test for.
    switch (type) {
        case 0: return &armorSlot;
        case 1: return &ringSlot;
        case 2: return &gloverSlot;
        case 3: return &amuletSlot;
        case 4: return &pantsSlot;
        case 5: return &shoeSlot;
        default: return nullptr;
    }
}

// The cast adds no way to change the profile: the other overload only picks an address, and the
// result is const again.
const std::string* PlayerData::slotOf(int type) const { return const_cast<PlayerData*>(this)->slotOf(type); }

// The key is stored unchecked; one the inventory does not hold simply gives no options. Equipment
// belongs to this hero alone and is not copied to the other.
void PlayerData::equippItem(int type, const std::string& key) {
    std::string* slot = slotOf(type);
    if (!slot) return;
    *slot = key;
    // Before the event, so listeners read the new stats. When there is a definition, the saves
    // inside also store the new slot.
    reCalStat();
    onChanged.raise(*this, Change::Equipment);
}

void PlayerData::UnEquippItem(int type) {
    std::string* slot = slotOf(type);
    if (!slot) return;
    *slot = kEmptySlot;
    reCalStat();
    onChanged.raise(*this, Change::Equipment);
}

bool PlayerData::isEquipped(int type, const std::string& key) const {
    const std::string* slot = slotOf(type);
    return slot && *slot == key;
}

// Null for an unknown type, without links, or when the slot's key finds no item.
MainItemInven* PlayerData::getItemByType(int type) const {
    const std::string* slot = slotOf(type);
    const ProfileLinks* l = links();
    return slot && l ? l->mainItem(*slot) : nullptr;
}

// ---------------------------------------------------------------- gifts and purchases

void PlayerData::shareGiftProgress() {
    save();
    // Copies are taken first because the loop below visits this profile as well as the other one.
    const auto daily = dailyGift;
    const auto vip = rewardIAPStackGift;
    const auto grown = rewardGrownGift;
    const float total = totalIAPPurchared;
    const int vipNow = curVip;
    forBothHeroes(*this, [&](PlayerData& p) {
        p.dailyGift = daily;
        p.rewardIAPStackGift = vip;
        p.rewardGrownGift = grown;
        p.totalIAPPurchared = total;
        p.curVip = vipNow;
        p.save();
    });
    // Raised once, after both profiles are written, so a listener may read either.
    onGiftChanged.raise();
}

int PlayerData::getCurrentVip() const {
    const PlayerDefine* d = ownDefine();
    if (!d) return -1;
    // Goes down from the highest tier, so the first threshold reached is the answer; this relies
    // on thresholds that rise. With {1, 5, 20} a total of 7 gives tier 1, and exactly 5 does too.
    for (int i = static_cast<int>(d->iapGiftPoint.size()) - 1; i >= 0; --i) {
        if (totalIAPPurchared >= d->iapGiftPoint[static_cast<std::size_t>(i)]) return i;
    }
    return -1;
}

void PlayerData::unlockCurrentVip() {
    curVip = getCurrentVip();
    // Opens only the tier reached, and only from locked, so a gift already claimed does not open
    // again here.
    if (curVip >= 0 && static_cast<std::size_t>(curVip) < rewardIAPStackGift.size() &&
        rewardIAPStackGift[static_cast<std::size_t>(curVip)] == -1) {
        rewardIAPStackGift[static_cast<std::size_t>(curVip)] = 0;
    }
}

void PlayerData::addTotalIAPPurchared(float value) {
    zb::Log::info("addTotalIAPPurchared");
    totalIAPPurchared += value;
    // The total must be raised first, since the tier is worked out from it; the sharing comes last
    // so that it copies total, tier and states together.
    unlockCurrentVip();
    shareGiftProgress();
}

namespace {
// Here the result -1 means "no such entry"; it is not the locked state.
int firstWithState(const std::vector<int>& states, int state) {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i] == state) return static_cast<int>(i);
    }
    return -1;
}
}  // namespace

int PlayerData::getFirstLockRewardIAP() const { return firstWithState(rewardIAPStackGift, -1); }
int PlayerData::getFirstCanRewardIAP() const { return firstWithState(rewardIAPStackGift, 0); }

// Looks at the current tier alone; an open gift of a lower tier does not count.
bool PlayerData::haveRewardIAPStack() const {
    return curVip != -1 && static_cast<std::size_t>(curVip) < rewardIAPStackGift.size() &&
           rewardIAPStackGift[static_cast<std::size_t>(curVip)] == 0;
}

void PlayerData::setRewardIAPStackGift(int index, int value) {
    if (index < 0 || static_cast<std::size_t>(index) >= rewardIAPStackGift.size()) return;
    rewardIAPStackGift[static_cast<std::size_t>(index)] = value;
    shareGiftProgress();
}

// Opens a claimed gift again for the tier the total now stands in. With thresholds {1, 5, 20}, a
// total of 7 and states {1, 1, -1}, tier 0 is passed because 5 is reached, and tier 1 opens
// because 20 is not, giving {1, 0, -1}.
void PlayerData::refreshIapStackGift() {
    const PlayerDefine* d = ownDefine();
    const std::size_t n = rewardIAPStackGift.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (rewardIAPStackGift[i] != 1) continue;
        if (i + 1 < n) {
            const bool current = d && i + 1 < d->iapGiftPoint.size() && totalIAPPurchared < d->iapGiftPoint[i + 1];
            if (current) {
                rewardIAPStackGift[i] = 0;
                // With rising thresholds a higher claimed tier would pass the same test, so
                // stopping here keeps it to one gift.
                break;
            }
        } else {
            // The last tier has no next threshold to compare with, so a claimed gift there opens
            // whenever the loop gets this far.
            rewardIAPStackGift[i] = 0;
        }
    }
    shareGiftProgress();
}

// Opens one day per call: {1, 0, -1, -1} becomes {1, 0, 0, -1}. With no day locked, the states are
// still shared and the event raised.
void PlayerData::unlockNextGiftDay() {
    const int day = firstWithState(dailyGift, -1);
    if (day >= 0) dailyGift[static_cast<std::size_t>(day)] = 0;
    shareGiftProgress();
}

void PlayerData::rewardDailyGift(int id) {
    if (id < 0 || static_cast<std::size_t>(id) >= dailyGift.size()) return;
    // Marks the day claimed whatever its state was, and hands out nothing itself.
    dailyGift[static_cast<std::size_t>(id)] = 1;
    shareGiftProgress();
}

// Open days count as well as locked ones, so this is the first day not yet claimed. When all are
// claimed it gives 0, whereas getCanRewarDaily gives -1 when no day is open.
int PlayerData::getFirstLockGift() const {
    for (std::size_t i = 0; i < dailyGift.size(); ++i) {
        if (dailyGift[i] == 0 || dailyGift[i] == -1) return static_cast<int>(i);
    }
    return 0;
}

int PlayerData::getCanRewarDaily() const { return firstWithState(dailyGift, 0); }

bool PlayerData::canRewardGrownUp(int id) const {
    return id >= 0 && static_cast<std::size_t>(id) < rewardGrownGift.size() &&
           rewardGrownGift[static_cast<std::size_t>(id)] == 0;
}

void PlayerData::rewardGrownUp(int id) {
    if (id < 0 || static_cast<std::size_t>(id) >= rewardGrownGift.size()) return;
    rewardGrownGift[static_cast<std::size_t>(id)] = 1;
    shareGiftProgress();
}

void PlayerData::refreshGrownGift() {
    if (const ProfileLinks* l = links()) {
        const std::vector<int> opensAt = l->growthGiftLevels();
        for (std::size_t i = 0; i < opensAt.size() && i < rewardGrownGift.size(); ++i) {
            // Gifts and levels are matched by position, up to the shorter list. With levels {5,
            // 10} at level 7, {-1, -1} becomes {0, -1}; open and claimed gifts keep their state.
            if (opensAt[i] <= level && rewardGrownGift[i] == -1) rewardGrownGift[i] = 0;
        }
    }
    // Runs even without links or a newly opened gift, so a call to this method also saves the
    // profile.
    shareGiftProgress();
}
