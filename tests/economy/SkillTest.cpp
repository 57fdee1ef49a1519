/*
 * Checks the hero skill rules first on small hand-made definitions, then on the content the game
 * ships. The first half builds five skills with simple numbers, resets a record from them, and
 * then raises the player level with calCondition and buys levels with upgrade. After each step it
 * compares the record, the wallet and the stored text. Order matters: apart from NORMAL-ATK, a
 * skill cannot be upgraded until calCondition has run with a high enough level. The second half
 * loads the shipped definitions and hero records and checks that they agree with each other and
 * with the code lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/GameError.h"
#include "data/PlayerData.h"
#include "economy/SkillData.h"
#include "economy/SkillDefine.h"
#include "platform/core/Content.h"
#include "platform/store/PrefStore.h"
#include "support/TestEngine.h"

namespace {

// Builds an active skill whose numbers are easy to work out: damage is 10 * level + 5, and the
// next level costs the list entry at the current level, so 100 gold or 1 ruby from level 0. The
// tests below depend on these exact values.
SkillActive active(const std::string& code, int levelReq, std::vector<std::string> group = {}) {
    SkillActive s;
    s.code = code;
    s.levelReq = levelReq;
    s.inGroupSkills = std::move(group);
    s.goldUpgrades = "100,200,300,400,500,600,700,800,900,1000";
    s.rubyUpgrades = "1,2,3,4,5,6,7,8,9,10";
    s.detailSkill = "Hits for #VALUE, then #VALUE again.";
    // Eleven entries for levels 0 to 10, against ten prices, since the last level has no next one
    // to buy.
    for (int i = 0; i <= 10; ++i) {
        s.damages.push_back(10 * i + 5);
        // Integer division lowers the cooldown every second level: 10, 10, 9, 9, 8 and so on.
        s.coolDowns.push_back(10 - i / 2);
    }
    return s;
}

// The effect is 3 * level + 1, so 1 at level 0 and 10 at level 3.
SkillPassive passive(const std::string& code, int levelReq) {
    SkillPassive s;
    s.code = code;
    s.levelReq = levelReq;
    s.goldUpgrades = "50,60,70,80,90,100,110,120,130,140";
    s.rubyUpgrades = "";  // gold only
    s.detailSkill = "Gold +#VALUE";
    for (int i = 0; i <= 10; ++i) s.effectValue.push_back(3 * i + 1);
    return s;
}

class SkillDataTest : public zbtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto d = std::make_shared<SkillDefine>();
        // Requirements 0, 4, 2, 2 and 3 let calCondition(3) open everything but TORNADO. KORUNA's
        // group also names X, which has no save entry, so clearing group flags has to cope with a
        // code the record lacks.
        d->skillActives = {active("NORMAL-ATK", 0), active("TORNADO", 4),
                           active("KORUNA", 2, {"KENHKHI", "X"}), active("KENHKHI", 2)};
        d->skillPassives = {passive("ADD-GOLD", 3)};
        define = d;
        record.str = "Brakkon";
        for (const char* code : {"NORMAL-ATK", "TORNADO", "KORUNA", "KENHKHI", "ADD-GOLD"}) {
            SkillSave s;
            s.code = code;
            s.level = 7;  // initFirstTime must reset it
            record.skillSaves.push_back(s);
        }
        record.useDefinitions(define);
        record.initFirstTime();
        player.str = "Brakkon";
        player.gold = 1000;
        player.ruby = 10;
    }
    // Reads the raw stored text rather than the record in memory, so a change that was never saved
    // shows up as a difference from toJson().
    std::string stored() { return prefs().getString("SkillDataBrakkon"); }

    std::shared_ptr<const SkillDefine> define;
    SkillData record;
    PlayerData player;
};

}  // namespace

// The entry at index curLevel is the price of the next level, and -1 means there is none: level 3
// of the ten prices gives 400, while levels 10 and -1 fall outside. A short list, a word, a
// negative number, an empty entry and a number too big for an int give -1 too, but spaces around a
// number are accepted.
TEST(SkillPriceTest, NextLevelPriceFromTheListOrNone) {
    struct Case {
        std::string prices;
        int curLevel;
        int expected;
    };
    const std::string ten = "100,200,300,400,500,600,700,800,900,1000";
    for (const auto& c :
         {Case{ten, 0, 100}, Case{ten, 3, 400}, Case{ten, 9, 1000}, Case{ten, 10, -1}, Case{ten, -1, -1},
          Case{"", 0, -1}, Case{"100,200", 5, -1}, Case{"100,x,300", 1, -1}, Case{"100,-5,300", 1, -1},
          Case{"100, 250 ,300", 1, 250}, Case{"100,,300", 1, -1}, Case{"99999999999", 0, -1}}) {
        SCOPED_TRACE(c.prices + " at " + std::to_string(c.curLevel));
        SkillActive s;
        s.goldUpgrades = c.prices;
        s.rubyUpgrades = c.prices;
        EXPECT_EQ(s.getGoldNextLevel(c.curLevel), c.expected);
        EXPECT_EQ(s.getRubyNextLevel(c.curLevel), c.expected);
    }
}

// Damage at level 2 is 25, and both #VALUE marks must be replaced, not just the first. The passive
// text adds a percent sign inside the colour tag: 3 * 3 + 1 = 10 reads as 10%.
TEST(SkillTextTest, DetailCooldownAndLevelTexts) {
    const auto a = active("KORUNA", 0);
    EXPECT_EQ(a.getDetailSkill(2),
              "Hits for <color=#33FF00FF>25</color>, then <color=#33FF00FF>25</color> again.");
    EXPECT_EQ(a.getCoolDown(4), "CoolDown: <color=#33FF00FF>8</color> sec");
    const auto p = passive("ADD-GOLD", 0);
    EXPECT_EQ(p.getDetailSkill(3), "Gold +<color=#33FF00FF>10%</color>");
    // A level outside the arrays reads as 0 rather than past their end.
    EXPECT_EQ(a.getDamage(11), 0);
    EXPECT_EQ(p.getEffectValue(-1), 0);

    SkillSave s;
    for (int level : {0, 3, 10}) {
        s.level = level;
        EXPECT_EQ(s.getLevelString(), "Lv." + std::to_string(level) + "/10");
    }
}

// SAME is in both lists with requirements 5 and 1, so the number returned tells which list
// getSkill searched first. Codes are case-sensitive, and getActive and getPassive look only in
// their own list.
TEST(SkillDefineTest, PassiveBeforeActiveAndNoneForUnknownCodes) {
    SkillDefine d;
    d.skillActives = {active("SAME", 1), active("ONLY-ACTIVE", 2)};
    d.skillPassives = {passive("SAME", 5)};
    ASSERT_NE(d.getSkill("SAME"), nullptr);
    EXPECT_EQ(d.getSkill("SAME")->levelReq, 5);
    EXPECT_EQ(d.getSkill("ONLY-ACTIVE")->levelReq, 2);
    EXPECT_EQ(d.getSkill("same"), nullptr);
    EXPECT_EQ(d.getActive("SAME")->levelReq, 1);
    EXPECT_EQ(d.getPassive("ONLY-ACTIVE"), nullptr);
}

// TORNADO shows that learned and upgradable are separate: its first flag alone makes it learned,
// but it cannot be upgraded while the second is 0.
TEST_F(SkillDataTest, FreshRecordDefaults) {
    struct Case {
        const char* code;
        int level;
        std::vector<int> conditions;
        bool learned, upgradable;
    };
    for (const auto& c :
         {Case{"NORMAL-ATK", 1, {1, 1, 1}, true, true}, Case{"TORNADO", 0, {1, 0, 0}, true, false},
          Case{"KORUNA", 0, {0, 0, 0}, false, false}, Case{"ADD-GOLD", 0, {0, 0, 0}, false, false}}) {
        SCOPED_TRACE(c.code);
        const SkillSave* s = record.getASkill(c.code);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->level, c.level);
        EXPECT_EQ(s->conditions, c.conditions);
        EXPECT_EQ(record.isLearedSkill(c.code), c.learned);
        EXPECT_EQ(s->canUpgrade(), c.upgradable);
    }
    EXPECT_EQ(record.getASkill("NOPE"), nullptr);
    EXPECT_FALSE(record.isLearedSkill("NOPE"));
}

// KORUNA needs level 2, so level 1 leaves it closed and level 4 sets its first two flags. The
// third stays 0 and does not stop an upgrade. Calling again with level 0 takes nothing away.
TEST_F(SkillDataTest, RequirementFlagsAreSetOnceAndSaved) {
    record.calCondition(1);
    EXPECT_FALSE(record.isLearedSkill("KORUNA"));
    EXPECT_EQ(record.getASkill("KORUNA")->levelReq, 2);  // copied even when not met
    EXPECT_FALSE(record.getASkill("TORNADO")->canUpgrade());
    EXPECT_EQ(stored(), record.toJson());

    record.calCondition(4);
    EXPECT_TRUE(record.isLearedSkill("KORUNA"));
    EXPECT_TRUE(record.getASkill("KORUNA")->canUpgrade());
    EXPECT_TRUE(record.getASkill("TORNADO")->canUpgrade());
    EXPECT_EQ(record.getASkill("KORUNA")->conditions, (std::vector<int>{1, 1, 0}));

    record.calCondition(0);  // never cleared
    EXPECT_TRUE(record.isLearedSkill("KORUNA"));
    EXPECT_EQ(stored(), record.toJson());
}

// Opening a skill does not raise its level, so KORUNA still reads index 0 of its damages, which is
// 5, while NORMAL-ATK starts at level 1 and gives 15.
TEST_F(SkillDataTest, LearnedButNeverBoughtUsesLevelZeroValues) {
    record.calCondition(3);
    EXPECT_EQ(record.getDamageAskill("KORUNA"), 5);
    EXPECT_EQ(record.getEffectASkill("ADD-GOLD"), 1);
    EXPECT_EQ(record.getDamageAskill("NORMAL-ATK"), 15);
    // Kinds asked the wrong way round, and codes the record or the definitions lack, give 0.
    EXPECT_EQ(record.getDamageAskill("ADD-GOLD"), 0);
    EXPECT_EQ(record.getEffectASkill("KORUNA"), 0);
    EXPECT_EQ(record.getDamageAskill("NOPE"), 0);
}

TEST_F(SkillDataTest, UpgradePaysRaisesSavesAndReports) {
    std::vector<std::pair<std::string, int>> heard;
    // onUpgraded is static and outlives this test, while the handler refers to the local list. The
    // unsubscribe below must therefore run before the function ends, so a check that returns early
    // must not be put in between.
    const auto id = SkillData::onUpgraded.subscribe(
        [&](const std::string& code, int type) { heard.emplace_back(code, type); });

    EXPECT_TRUE(record.upgrade("NORMAL-ATK", 0, player));
    EXPECT_EQ(player.gold, 800);  // level 1 -> 2 costs entry 1
    EXPECT_EQ(record.getASkill("NORMAL-ATK")->level, 2);
    EXPECT_EQ(record.getDamageAskill("NORMAL-ATK"), 25);
    EXPECT_EQ(stored(), record.toJson());

    // The skill is now at level 2, so the price is entry 2 of the ruby list: 10 - 3 = 7.
    EXPECT_TRUE(record.upgrade("NORMAL-ATK", 1, player));  // any type but 0 pays ruby
    EXPECT_EQ(player.ruby, 7);
    EXPECT_EQ(player.gold, 800);
    EXPECT_EQ(record.getASkill("NORMAL-ATK")->level, 3);
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, int>>{{"NORMAL-ATK", 0}, {"NORMAL-ATK", 1}}));
    SkillData::onUpgraded.unsubscribe(id);
    EXPECT_STREQ(SkillData::paySound(0), "PayGold");
    EXPECT_STREQ(SkillData::paySound(1), "PayRuby");
}

// Too little of a currency throws a GameError, while a closed skill, an unknown code or a missing
// price just returns false. KORUNA costs 100 gold or 1 ruby here, so 99 gold and 0 ruby each fall
// short by one.
TEST_F(SkillDataTest, RefusedOrImpossibleUpgradesChangeNothing) {
    record.calCondition(3);
    struct Case {
        const char* what;
        const char* code;
        int type, gold, ruby;
        const char* refusal;  // null: quietly nothing
    };
    for (const auto& c : {Case{"not enough gold", "KORUNA", 0, 99, 10, "NOT_ENOUGHT_GOLD"},
                          Case{"not enough ruby", "KORUNA", 2, 1000, 0, "NOT_ENOUGHT_RUBY"},
                          Case{"requirement not met", "TORNADO", 0, 1000, 10, nullptr},
                          Case{"never unlocked entry", "NOPE", 0, 1000, 10, nullptr},
                          // an empty ruby price means ruby cannot buy it: no free level, no ruby paid back
                          Case{"no ruby price", "ADD-GOLD", 1, 1000, 10, nullptr}}) {
        SCOPED_TRACE(c.what);
        player.gold = c.gold;
        player.ruby = c.ruby;
        const std::string before = record.toJson();
        // The marker replaces the stored record, so even a save that writes identical values would
        // be noticed.
        prefs().setString("SkillDataBrakkon", "untouched");
        if (c.refusal) {
            // Caught by hand rather than with EXPECT_THROW because the code inside the error is
            // checked too.
            try {
                record.upgrade(c.code, c.type, player);
                ADD_FAILURE() << "no refusal";
            } catch (const GameError& e) {
                EXPECT_EQ(e.code(), c.refusal);
            }
        } else {
            EXPECT_FALSE(record.upgrade(c.code, c.type, player));
        }
        EXPECT_EQ(record.toJson(), before);
        EXPECT_EQ(stored(), "untouched");
        EXPECT_EQ(player.gold, c.gold);
        EXPECT_EQ(player.ruby, c.ruby);
    }
    // Without a price even 1000 ruby buys nothing, while 50 gold equals the first price exactly
    // and is enough.
    EXPECT_FALSE(record.getASkill("ADD-GOLD")->canUpgradeRuby(*define, 1000));
    EXPECT_TRUE(record.getASkill("ADD-GOLD")->canUpgradeGold(*define, 50));
}

TEST_F(SkillDataTest, TopLevelHasNoPriceAndNoUpgrade) {
    // A reference into the record itself, so the level set here is the one upgrade() sees.
    SkillSave& s = *record.getASkill("NORMAL-ATK");
    s.level = 10;
    EXPECT_EQ(s.getLevelString(), "Lv.10/10");
    EXPECT_EQ(s.nextGoldPrice(*define), -1);
    EXPECT_EQ(s.nextRubyPrice(*define), -1);
    // The price is -1, which is below any wallet, so comparing price with gold alone would allow
    // this. The missing price has to be ruled out separately.
    EXPECT_FALSE(s.canUpgradeGold(*define, 1 << 30));
    EXPECT_FALSE(record.upgrade("NORMAL-ATK", 0, player));
    EXPECT_EQ(s.level, 10);
    EXPECT_EQ(player.gold, 1000);
}

// Only the step from level 0 to 1 clears the group flag, and only on the codes listed in the
// bought skill's own inGroupSkills. The three purchases cost 100, 100 and 200, which the 1000 gold
// covers.
TEST_F(SkillDataTest, LearningAGroupMemberClearsTheGroupFlagsOnly) {
    record.calCondition(2);
    for (auto& s : record.skillSaves) s.setCondition(SkillSave::kGroup, 1);
    EXPECT_TRUE(record.upgrade("KORUNA", 0, player));  // 0 -> 1: just learned
    EXPECT_EQ(record.getASkill("KENHKHI")->condition(SkillSave::kGroup), 0);
    EXPECT_EQ(record.getASkill("KORUNA")->condition(SkillSave::kGroup), 1);  // not listed in its own group
    EXPECT_EQ(record.getASkill("NORMAL-ATK")->condition(SkillSave::kGroup), 1);
    // The cleared flag blocks nothing.
    EXPECT_TRUE(record.upgrade("KENHKHI", 0, player));

    // Raised again so that a second clearing would show.
    record.getASkill("KENHKHI")->setCondition(SkillSave::kGroup, 1);
    EXPECT_TRUE(record.upgrade("KORUNA", 0, player));  // 1 -> 2: no new lock
    EXPECT_EQ(record.getASkill("KENHKHI")->condition(SkillSave::kGroup), 1);
}

// The arguments are gold, then ruby, and each skill is compared with the whole wallet on its own:
// 200 gold counts four skills although buying them all would take 450. TORNADO is not counted, as
// level 3 does not open it.
TEST_F(SkillDataTest, BadgeNeedsOneCurrencyAndShortStoredFlagsReadAsZero) {
    record.calCondition(3);
    // NORMAL-ATK (200 gold or 2 ruby), KORUNA and KENHKHI (100 or 1), ADD-GOLD (50 gold only).
    EXPECT_EQ(record.countCanUpgrade(0, 0), 0);
    EXPECT_EQ(record.countCanUpgrade(50, 0), 1);
    EXPECT_EQ(record.countCanUpgrade(0, 1), 2);
    EXPECT_EQ(record.countCanUpgrade(200, 0), 4);

    // The loaded list replaces the five entries, so front() is now KORUNA. Its second flag is
    // absent and counts as 0, which leaves it learned but not upgradable.
    record.overwriteFromJson(R"({"skillSaves":[{"code":"KORUNA","level":1,"conditions":[1]}]})");
    const SkillSave& s = record.skillSaves.front();
    EXPECT_TRUE(record.isLearedSkill("KORUNA"));
    EXPECT_FALSE(s.canUpgrade());
    // The list grows only as far as the flag being set: [1] becomes [1, 1], not three values.
    record.calCondition(3);
    EXPECT_EQ(record.skillSaves.front().conditions, (std::vector<int>{1, 1}));
    EXPECT_TRUE(record.skillSaves.front().canUpgrade());
}

// ---------------------------------------------------------------- shipped content

namespace {

// EXPECT is used because the ASSERT macros need a function returning void. The {} fallback keeps
// parse from throwing on missing text, so the test carries on to its own comparison.
nlohmann::json parsed(const std::string& resourcePath) {
    auto text = zb::Engine::current().content().loadText(resourcePath);
    EXPECT_TRUE(text.has_value()) << resourcePath;
    return nlohmann::json::parse(text.value_or("{}"));
}

class SkillContentTest : public zbtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on definitions
        // that failed to load.
        ASSERT_TRUE(define.load());
    }
    SkillDefine define;
};

// Codes each hero's fight, buttons and stats look up.
const std::vector<std::string> kPassives = {"ADD-HP",   "ADD-DEF", "ADD-ATK",    "ADD-SPEED",    "ADD-EXP",
                                            "ADD-GOLD", "ADD-MAT", "RESTORE-HP", "RETURN-DAMAGE"};
// The sizes of these lists count too: the ownership test expects 7 + 9 = 16 entries for this hero
// and 6 + 9 = 15 for the other.
const std::vector<std::string> kBrakkonActives = {"NORMAL-ATK", "FAST-PUNCH", "FAST-SHOOT", "KORUNA",
                                                  "KENHKHI",    "TORNADO",    "SUMMON"};
const std::vector<std::string> kPrincessActives = {"NORMAL-2",    "SLASH-SKILL",    "X-SKILL",
                                                   "COMBO-SKILL", "ULTIMATE-SKILL", "SUMMON-PRINCESS"};

}  // namespace

// A member present in the content but absent from the field list would be lost on loading and show
// up here as a difference. Comparing parsed values ignores spacing and member order.
TEST_F(SkillContentTest, DefinitionsKeepEveryMemberThroughTheirFieldList) {
    EXPECT_EQ(nlohmann::json::parse(zb::fields::toText(define)), parsed(SkillDefine::kContentPath));
}

TEST_F(SkillContentTest, ShippedHeroRecordsRoundTripAndAreWhatAFirstRunGives) {
    for (const char* s : {SkillData::kBrakkonStr, SkillData::kPrincessDarkStr}) {
        SCOPED_TRACE(s);
        auto record = SkillData::shipped(s);
        EXPECT_EQ(nlohmann::json::parse(record->toJson()), parsed(std::string("Records/SkillData") + s));
        SkillData fresh(s);
        fresh.initFirstTime();  // takes the authored list itself
        EXPECT_TRUE(fresh.sameValues(*record));
    }
}

// Looks up each code in both the hero's record and the definitions, then checks that the copied
// level requirements match.
TEST_F(SkillContentTest, EveryHeroOwnsTheCodesItsFightAsksFor) {
    struct Hero {
        const char* str;
        const std::vector<std::string>* actives;
    };
    for (const auto& h : {Hero{SkillData::kBrakkonStr, &kBrakkonActives},
                          Hero{SkillData::kPrincessDarkStr, &kPrincessActives}}) {
        SCOPED_TRACE(h.str);
        auto record = SkillData::shipped(h.str);
        for (const auto& code : *h.actives) {
            EXPECT_NE(record->getASkill(code), nullptr) << code;
            EXPECT_NE(define.getActive(code), nullptr) << code;
        }
        for (const auto& code : kPassives) {
            EXPECT_NE(record->getASkill(code), nullptr) << code;
            EXPECT_NE(define.getPassive(code), nullptr) << code;
        }
        // With each listed code already found, an equal count means the record holds no extra or
        // repeated entries.
        EXPECT_EQ(record->skillSaves.size(), h.actives->size() + kPassives.size());
        // Eleven slots so that a level can be used directly as the index; slot 0 stays unused.
        std::vector<int> newAtLevel(11, 0);
        for (const auto& s : record->skillSaves) {
            const Skill* skill = define.getSkill(s.code);
            ASSERT_NE(skill, nullptr) << s.code;
            EXPECT_EQ(s.levelReq, skill->levelReq) << s.code;
            // The range check also keeps the index below inside the array. TORNADO is left out of
            // the count, so it may share a level with another skill.
            if (skill->levelReq >= 1 && skill->levelReq <= 10 && s.code != "TORNADO")
                ++newAtLevel[static_cast<std::size_t>(skill->levelReq)];
        }
        // The level-up popup shows a newly opened skill at each of the stored levels 1 to 10.
        for (int level = 1; level <= 10; ++level)
            EXPECT_EQ(newAtLevel[static_cast<std::size_t>(level)], 1) << level;
    }
}

TEST_F(SkillContentTest, ArraysPricesAndLinksAreComplete) {
    // The trace ends when the lambda returns, which is why the array checks in the loops below add
    // the code themselves.
    auto checkCommon = [&](const Skill& s) {
        SCOPED_TRACE(s.code);
        EXPECT_FALSE(s.name.empty());
        EXPECT_NE(s.detailSkill.find(Skill::kValueMark), std::string::npos);
        if (s.code == "RESTORE-HP") {
            EXPECT_EQ(s.des.find('%'), std::string::npos);  // "%" turns into " Point"
        }
        // Both lists must be full here, so unlike the passive() helper above, a shipped passive
        // needs ruby prices as well.
        for (const std::string* prices : {&s.goldUpgrades, &s.rubyUpgrades}) {
            // Nine commas separate ten prices, one for each current level from 0 to 9.
            EXPECT_EQ(std::count(prices->begin(), prices->end(), ','), 9);
            // Starting from 0 makes the first price positive, and an unreadable entry, read as -1,
            // fails the same comparison.
            int last = 0;
            for (int level = 0; level < Skill::kMaxLevel; ++level) {
                const int p = Skill::priceAt(*prices, level);
                EXPECT_GT(p, last) << "level " << level;  // positive and rising
                last = p;
            }
            // A first price of 100, for example, needs a last one of at least 2000.
            EXPECT_GE(Skill::priceAt(*prices, 9), 20 * Skill::priceAt(*prices, 0));  // the top is a goal
        }
        // The first level costs what one or two levels pay (coins and star bonus, about 800 gold).
        EXPECT_LE(s.getGoldNextLevel(0), 1600);
        EXPECT_LE(s.getRubyNextLevel(0), 25);
        for (const auto* list : {&s.nextSkill, &s.inGroupSkills}) {
            for (const auto& code : *list) EXPECT_NE(define.getSkill(code), nullptr) << code;
        }
        if (!s.skillReq.empty()) {
            EXPECT_NE(define.getSkill(s.skillReq), nullptr) << s.skillReq;
        }
    };
    for (const auto& a : define.skillActives) {
        checkCommon(a);
        // One value for each level from 0 to 10, so that no reachable level falls back to 0.
        EXPECT_EQ(a.damages.size(), 11u) << a.code;
        EXPECT_EQ(a.coolDowns.size(), 11u) << a.code;
        // Equal neighbours pass, so a level may leave the damage unchanged but not lower it.
        EXPECT_TRUE(std::is_sorted(a.damages.begin(), a.damages.end())) << a.code;
    }
    for (const auto& p : define.skillPassives) {
        checkCommon(p);
        EXPECT_EQ(p.effectValue.size(), 11u) << p.code;
        EXPECT_TRUE(std::is_sorted(p.effectValue.begin(), p.effectValue.end())) << p.code;
    }
}
