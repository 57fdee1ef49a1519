#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/DataModel.h"
#include "data/Linked.h"
#include "data/ProfileLinks.h"
#include "platform/core/Event.h"

class PlayerDefine;
struct MainItemInven;

// A hero's profile: the shared wallet, level and experience, the six equipment slots, gift and
// purchase progress and lifetime counters. Wallet and gift progress are shared by the two heroes:
// every change is copied into both profiles and both are saved.
class PlayerData : public Record<PlayerData>, public Linked<ProfileLinks> {
public:
    static constexpr const char* kTypeName = "PlayerData";
    static constexpr const char* kFirstHeroStr = "Brakkon";
    static constexpr const char* kEmptySlot = "EMPTY";
    static constexpr int kMaxLevel = 99;
    static constexpr int kDailyDays = 28;
    static constexpr int kVipLevels = 5;
    static constexpr int kGrownGifts = 3;

    // Raised after the gift progress (calendar, VIP and growth states, purchase total) changed and
    // was saved, for the badges, which the profile knows nothing of.
    static inline zb::Event<> onGiftChanged;

    // What changed in a profile, for those who show it (the menu badges), which the profile knows
    // nothing of. A wallet change is raised once both profiles were saved, a level as it is reached
    // (before the stats are refreshed), an equipment change once the stats were refreshed and saved.
    enum class Change { Gold, Ruby, Energy, Skip, Level, Equipment };
    static inline zb::Event<PlayerData&, Change> onChanged;

    std::string name;
    std::string armorSlot = kEmptySlot;
    std::string gloverSlot = kEmptySlot;
    std::string ringSlot = kEmptySlot;
    std::string amuletSlot = kEmptySlot;
    std::string pantsSlot = kEmptySlot;
    std::string shoeSlot = kEmptySlot;
    int ruby = 0;
    int gold = 0;
    int energy = 0;
    int skip = 0;
    int level = 0;
    int hp = 0;
    int exp = 0;
    int atk = 0;
    int def = 0;
    int speed = 0;
    std::vector<int> dailyGift;
    float totalIAPPurchared = 0.0f;
    std::vector<int> rewardIAPStackGift;
    std::vector<int> rewardGrownGift;
    int totalLevelPassed = 0;
    std::string firstDate;
    int totalKillMons = 0;
    int bestCombo = 0;
    int curVip = -1;
    bool clickedRate = false;
    int playCount = 0;

    template <class V>
    void fields(V& v) {
        v("name", name);
        v("armorSlot", armorSlot);
        v("gloverSlot", gloverSlot);
        v("ringSlot", ringSlot);
        v("amuletSlot", amuletSlot);
        v("pantsSlot", pantsSlot);
        v("shoeSlot", shoeSlot);
        v("ruby", ruby);
        v("gold", gold);
        v("energy", energy);
        v("skip", skip);
        v("level", level);
        v("hp", hp);
        v("exp", exp);
        v("atk", atk);
        v("def", def);
        v("speed", speed);
        v("dailyGift", dailyGift);
        v("totalIAPPurchared", totalIAPPurchared);
        v("rewardIAPStackGift", rewardIAPStackGift);
        v("rewardGrownGift", rewardGrownGift);
        v("totalLevelPassed", totalLevelPassed);
        v("firstDate", firstDate);
        v("totalKillMons", totalKillMons);
        v("bestCombo", bestCombo);
        v("curVip", curVip);
        v("clickedRate", clickedRate);
        v("playCount", playCount);
    }

    void initFirstTime() override;
    void loadFromPref() override;
    void loadFromFireBase() override { remoteNotSupported(); }

    // Wallet. A spend larger than the balance is refused with the code text and changes nothing.
    void addGold(int value);
    void addRuby(int value);
    void addEnergy(int value);
    void addSkip(int value);

    // Level curve.
    void addExp(int value);
    int getNextLevelExp() const;
    float getExpFloat() const;
    int getExpPercent() const;
    std::string getExpString() const;

    // Stats from the definition, the equipment options and the passive skills.
    void calHP();
    void calAtk();
    void calDEF();
    void reCalStat();
    int getDamageBonus() const;
    // What the refresh gives at another level with the equipment and skills worn now: the level-up
    // popup compares the level before with the one reached. 0 without a stat definition.
    int hpAt(int atLevel) const;
    int atkAt(int atLevel) const;
    int defAt(int atLevel) const;

    void setName(const std::string& nameTxt);
    void addTotalKillMons(int value);
    void addTotalPassLevel(int value);
    void setBestCombo(int value);
    void increaPlayCount();
    bool canShowRate() const;
    std::string getGoldString() const;
    std::string getRubyString() const;

    // Equipment (kinds are the item kind numbers 0 to 5).
    void equippItem(int type, const std::string& key);
    void UnEquippItem(int type);
    bool isEquipped(int type, const std::string& key) const;
    MainItemInven* getItemByType(int type) const;

    // Gift and purchase progress.
    int getCurrentVip() const;
    void addTotalIAPPurchared(float value);
    int getFirstLockRewardIAP() const;
    int getFirstCanRewardIAP() const;
    bool haveRewardIAPStack() const;
    void setRewardIAPStackGift(int index, int value);
    void refreshIapStackGift();
    void unlockNextGiftDay();
    void rewardDailyGift(int id);
    int getFirstLockGift() const;
    int getCanRewarDaily() const;
    bool canRewardGrownUp(int id) const;
    void rewardGrownUp(int id);
    void refreshGrownGift();
    // Brings the three state arrays to their fixed lengths: missing entries locked (-1), extra ones
    // dropped, each repair logged. True when anything changed.
    bool repairGiftStates();
    // The gift arrays as above, and the level brought into the stat table and the wallet and
    // counters to zero or more, each repair logged. True when anything changed.
    bool repairLoaded();

    // The records of this profile's own hero, chosen by `str`.
    bool isFirstHero() const { return str == kFirstHeroStr; }
    bool inUse() const { return inUse_; }
    const PlayerDefine* ownDefine() const;

private:
    enum class Wallet { Gold, Ruby, Energy, Skip };
    void addToWallet(Wallet w, int value);
    void forEachOption(int target, const std::function<void(int value, bool percent)>& fn) const;
    int optionStat(int base, int target) const;
    int passiveStat(int stat, const char* code) const;
    std::string* slotOf(int type);
    const std::string* slotOf(int type) const;
    void unlockCurrentVip();
    // Saves this profile and copies the gift progress into both heroes' profiles.
    void shareGiftProgress();
    // Set once the profile was loaded or started afresh in this run. Shared values are copied only
    // into profiles in use: copying into one not loaded yet would store it before its own load,
    // which would then read that copy back and never give it its first-run values.
    bool inUse_ = false;
};
