/*
 * Checks the two hero profiles the data hub holds: wallet, level curve, computed stats, counters
 * and gift progress. Tests change a profile through its methods, then compare the fields of both
 * heroes and the JSON kept in the preferences, because some values are shared between the heroes
 * and others belong to one. Where a result depends on balance data, a test may first replace the
 * level table or item definitions in the hub. Restarting the game and loading the same save shows
 * what was really stored.
 */
#include <gtest/gtest.h>

#include "data/CounterFather.h"
#include "data/DataHolder.h"
#include "data/GameError.h"
#include "data/PlayerData.h"
#include "data/PlayerDefine.h"
#include "economy/SkillData.h"
#include "economy/SkillDefine.h"
#include "economy/SkillPassive.h"
#include "economy/SkillSave.h"
#include "items/Inventory.h"
#include "items/MainItemsDefine.h"
#include "data/HubFixture.h"
#include "services/YFireBaseAnalytic.h"

namespace {

class PlayerDataTest : public zbtest::HubTest {
protected:
    // Goes through hub each time, because startGame() puts a new hub there and a kept reference
    // would be left behind.
    PlayerData& hero0() { return *hub->brakkon_playerData; }
    PlayerData& hero1() { return *hub->princessDark_playerData; }
    // A level table where reaching level i takes 100 * i experience.
    void simpleCurve(PlayerDefine& d) {
        d.playerStats.clear();
        // Level i - 1 reads entry i for its next step, so 100 entries make 99 the last level that
        // can be reached.
        for (int i = 0; i < 100; ++i) d.playerStats.push_back("0,0,0," + std::to_string(100 * i));
    }
};

}  // namespace

TEST_F(PlayerDataTest, WalletRefusalsChangeNothingAndBothHeroesStayEqual) {
    using Op = void (PlayerData::*)(int);
    struct Case {
        Op op;
        int PlayerData::*field;
        const char* code;
    };
    const Case cases[] = {{&PlayerData::addGold, &PlayerData::gold, "NOT_ENOUGHT_GOLD"},
                          {&PlayerData::addRuby, &PlayerData::ruby, "NOT_ENOUGHT_RUBY"},
                          {&PlayerData::addEnergy, &PlayerData::energy, "NOT_ENOUGHT_ENERGY"},
                          {&PlayerData::addSkip, &PlayerData::skip, "NOT_ENOUGHT_SKIP"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Read before each case, so that start + 1 is exactly one more than the hero owns,
        // whatever a new profile begins with.
        const int start = hero1().*c.field;
        const std::string stored0 = prefs().getString("PlayerDataBrakkon");
        try {
            (hero1().*c.op)(-(start + 1));
            ADD_FAILURE() << "a spend above the balance must be refused";
        } catch (const GameError& e) {
            EXPECT_EQ(e.code(), c.code);
        }
        EXPECT_EQ(hero1().*c.field, start);
        // The stored text must match as well: a refusal happens before anything is written.
        EXPECT_EQ(prefs().getString("PlayerDataBrakkon"), stored0);
        (hero1().*c.op)(-start);  // down to exactly zero is allowed
        EXPECT_EQ(hero1().*c.field, 0);
        (hero1().*c.op)(1234567);  // no upper limit
        EXPECT_EQ(hero0().*c.field, 1234567);
        EXPECT_EQ(hero1().*c.field, 1234567);
    }
    restart();  // and what was stored says the same
    // Loads both heroes from the preferences, so equal values here come from the save and not from
    // memory.
    startGame();
    EXPECT_EQ(hero0().gold, 1234567);
    EXPECT_EQ(hero1().skip, 1234567);
}

TEST_F(PlayerDataTest, WalletChangesRaiseTheCounterEventsOnlyWhileACounterHubExists) {
    int golds = 0;
    CounterFather::onChangeGold.subscribe([&] { ++golds; });
    hero0().addGold(5);
    EXPECT_EQ(golds, 0);
    // Until this component exists, a wallet change raises no event even with a subscriber in
    // place.
    zb::GameObject::create("Counters")->addComponent<CounterFather>();
    hero0().addGold(5);
    hero0().addRuby(5);
    // Only the second gold change counts: the first came before the hub, and a ruby change does
    // not raise the gold event.
    EXPECT_EQ(golds, 1);
}

TEST_F(PlayerDataTest, LevelCurve) {
    simpleCurve(*hub->brakkon_playerDefine);
    zb::GameObject::create("Analytics")->addComponent<YFireBaseAnalytic>();
    // Lets the analytics component start before the first level is gained; the log is then cleared
    // so that only later reports are collected.
    engine->step();
    engine->log().clearLines();
    PlayerData& p = hero0();
    EXPECT_EQ(p.getNextLevelExp(), 100);
    p.addExp(100);  // exactly the requirement: one level, nothing left
    EXPECT_EQ(p.level, 1);
    EXPECT_EQ(p.exp, 0);
    // From level 1 with 550: 200 goes on level 2 and leaves 350, 300 goes on level 3 and leaves
    // 50, which is short of the 400 for level 4.
    p.addExp(200 + 300 + 50);  // two consecutive requirements and a bit more
    EXPECT_EQ(p.level, 3);
    EXPECT_EQ(p.exp, 50);
    // 50 * 100 / 400 is 12.5, and the fraction is cut off.
    EXPECT_EQ(p.getExpPercent(), 12);  // 50 / 400
    EXPECT_EQ(p.getExpString(), "50/400");
    // One analytics report per level gained.
    std::vector<std::string> reports;
    for (auto& l : engine->log().lines()) {
        // Compares the whole line, since a digit inside some other message would match a search.
        if (l.text == "1" || l.text == "2" || l.text == "3") reports.push_back(l.text);
    }
    EXPECT_EQ(reports, (std::vector<std::string>{"1", "2", "3"}));

    p.level = 98;
    p.exp = 0;
    p.addExp(9900 + 5000);  // overshoots the last level: the rest is dropped
    EXPECT_EQ(p.level, 99);
    EXPECT_EQ(p.exp, 0);
    // -1 means there is no next level, so callers must not treat it as an amount.
    EXPECT_EQ(p.getNextLevelExp(), -1);
    const std::string stored = prefs().getString("PlayerDataBrakkon");
    p.addExp(100000);
    EXPECT_EQ(p.level, 99);
    EXPECT_EQ(p.exp, 0);
    // At the last level, gaining experience leaves even the saved text as it was.
    EXPECT_EQ(prefs().getString("PlayerDataBrakkon"), stored);
}

TEST_F(PlayerDataTest, PercentOptionsCompoundOnTheRunningTotalInKindOrder) {
    PlayerDefine& d = *hub->brakkon_playerDefine;
    d.baseHp = 1005;
    // With no growth per level, the hero's level has no part in the sums below.
    d.increHpPerLevel = 0;
    // Only the armour and the amulet carry options: +10% HP each; the amulet also a flat +7 at level 2.
    auto defs = std::make_shared<MainItemsDefine>();
    for (const char* code : {"ARMOR-TARV-WHITE", "RING-TARV-WHITE", "AMULET-TARV-WHITE", "SHOE-TARV-WHITE",
                             "PANTS-TARV-WHITE", "GLOVER-TARV-WHITE"}) {
        MainItem m;
        m.code = code;
        defs->mainItem.push_back(m);
    }
    // The arguments are the amount, its kind, the stat it raises and the amount added per item
    // level.
    defs->mainItem[0].optionItem = {OptionItem(10, TypeBonus::PERCENT, IncreaTarget::HP, 0)};
    defs->mainItem[2].optionItem = {OptionItem(10, TypeBonus::PERCENT, IncreaTarget::HP, 0),
                                    OptionItem(4, TypeBonus::ADD, IncreaTarget::HP, 1.5f),
                                    OptionItem(50, TypeBonus::PERCENT, IncreaTarget::ATK, 0)};
    // The definitions and the item's level must be in place before calHP(), which works from them.
    hub->mainItemsDefine = defs;
    hub->inventory->getMainItemByKey("AMULET-TARV-WHITE|3")->level = 2;
    hero0().calHP();
    // ARMOR first: 1005 + 100 = 1105; then AMULET: + 110 = 1215, + trunc(4 + 1.5 * 2) = 1222.
    EXPECT_EQ(hero0().hp, 1222);
    // An equipped key the inventory does not hold is an empty slot.
    hero0().equippItem(0, "ARMOR-TARV-WHITE|999");
    // Only the amulet is left: 1005 + 100 + 7 = 1112. equipItem() recomputes the stats itself, so
    // calHP() is not called again.
    EXPECT_EQ(hero0().hp, 1005 + 100 + 7);
    EXPECT_EQ(hero0().getDamageBonus(), d.getATK(0) * 50 / 100);
}

TEST_F(PlayerDataTest, EachHeroUsesItsOwnPassiveSkills) {
    SkillSave* hp1 = hub->princessDark_skillData->getASkill("ADD-HP");
    ASSERT_NE(hp1, nullptr);
    const int before0 = hero0().hp;
    const int before1 = hero1().hp;
    // Raised for the second hero only, so a lookup through the current hero would change the wrong
    // total.
    hp1->level = 3;
    hub->princessDark_skillData->save();
    // The current hero stays the first one, as it is at start-up.
    hero0().reCalStat();
    hero1().reCalStat();
    EXPECT_EQ(hero0().hp, before0);
    const int effect = hub->skillDefine->getPassive("ADD-HP")->effectValue[3];
    // The effect is a percentage looked up by skill level. Multiplying before dividing by 100
    // matters, as whole-number division first would lose most of it.
    EXPECT_EQ(hero1().hp, effect * before1 / 100 + before1);
}

TEST_F(PlayerDataTest, CountersNameAndRate) {
    struct RateCase {
        int count;
        bool show;
    };
    for (RateCase c : {RateCase{0, false}, RateCase{1, false}, RateCase{2, true}, RateCase{3, false},
                       RateCase{5, true}, RateCase{10, true}, RateCase{11, false}}) {
        hero0().playCount = c.count;
        EXPECT_EQ(hero0().canShowRate(), c.show) << c.count;
    }
    hero0().setBestCombo(12);
    hero0().bestCombo = 12;
    // Set without saving, so finding it in the preferences proves that the lower combo below still
    // wrote the whole profile.
    hero0().name = "unsaved";
    hero0().setBestCombo(3);  // keeps the best and still saves
    EXPECT_EQ(hero0().bestCombo, 12);
    EXPECT_NE(prefs().getString("PlayerDataBrakkon").find("\"unsaved\""), std::string::npos);

    hero0().setName("Kaya");
    // Unlike the wallet, the name belongs to one hero and is not copied to the other.
    EXPECT_EQ(hero1().name, "");
    restart();
    startGame();
    EXPECT_EQ(hero0().name, "Kaya");
    EXPECT_EQ(hero1().name, "");
}

TEST_F(PlayerDataTest, GiftProgressIsSharedAndVipOpensOnlyTheLevelReached) {
    const auto& points = hub->brakkon_playerDefine->iapGiftPoint;
    ASSERT_GE(points.size(), 3u);
    hero1().addTotalIAPPurchared(points[2]);  // two thresholds in one purchase
    EXPECT_EQ(hero1().curVip, 2);
    // -1 is a locked gift, 0 one that can be taken and 1 one already taken. Jumping straight to
    // level 2 leaves slots 0 and 1 locked.
    EXPECT_EQ(hero0().rewardIAPStackGift, (std::vector<int>{-1, -1, 0, -1, -1}));
    // Slot 0 was skipped over, so the first locked gift lies below the level reached.
    EXPECT_EQ(hero0().getFirstLockRewardIAP(), 0);
    EXPECT_TRUE(hero0().haveRewardIAPStack());
    // Taken through one hero and gone for the other, so the same gift cannot be collected twice.
    hero0().setRewardIAPStackGift(2, 1);
    EXPECT_FALSE(hero1().haveRewardIAPStack());
    hero0().refreshIapStackGift();  // a new day re-opens the current level's gift
    EXPECT_EQ(hero1().rewardIAPStackGift[2], 0);
}
