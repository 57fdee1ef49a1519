/*
 * Checks how an enemy's stats grow from a base record with level and difficulty, and whether the
 * shipped records keep fights at the intended length. The first tests use small hand-made records
 * to pin down scaling, saturation, lookup and storage. The later ones load the shipped file before
 * each test and compare it with the expected kinds, then work out the punches needed to kill each
 * kind at hero levels 0 to 99. Both halves rely on the same scaled() call, so a change to its
 * rounding can shift the pace results as well.
 */
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/DataHolder.h"
#include "data/GameConfig.h"
#include "data/PlayerDefine.h"
#include "economy/SkillDefine.h"
#include "enemies/EnemiesDefine.h"
#include "platform/core/Content.h"
#include "platform/store/PrefStore.h"
#include "support/TestEngine.h"

namespace {

// Fills in only the fields that scaling reads plus a placeholder name; everything else keeps the
// record's defaults.
EnemyDefine kind(int hp, int damage, int defense, int exp, float increase) {
    EnemyDefine d;
    d._name = "K";
    d.hp = hp;
    d.damage = damage;
    d.defense = defense;
    d.exp = exp;
    d.increase = increase;
    return d;
}

class EnemiesDefineTest : public zbtest::EngineTest {};

}  // namespace

TEST_F(EnemiesDefineTest, ScalingByLevelThenDifficulty) {
    struct Case {
        const char* what;
        EnemyDefine d;
        int level, difficult;
        EnemyStats expected;
    };
    // For the worked example, HP grows to 100 x 1.1 x 1.1 = 121, then normal difficulty adds half
    // of that, 60.5, giving 181 after truncation. Hard adds 84.7 and gives 205. Defence shows the
    // rounding more sharply: 2 x 1.21 = 2.42 becomes 2 before the half is added, so the result is
    // 3.
    const auto worked = kind(100, 10, 2, 20, 1.1f);
    for (const auto& c : {
             Case{"worked example", worked, 2, 1, {181, 18, 3, 36}},
             Case{"level 0 is the base", worked, 0, 0, {100, 10, 2, 20}},
             Case{"easy adds nothing", worked, 2, 0, {121, 12, 2, 24}},
             Case{"hard adds 70 %", worked, 2, 2, {205, 20, 3, 40}},
             Case{"unknown difficulty adds nothing", worked, 2, 3, {121, 12, 2, 24}},
             Case{"negative difficulty adds nothing", worked, 2, -1, {121, 12, 2, 24}},
             Case{"increase 1: level is irrelevant", kind(100, 10, 2, 20, 1.0f), 40, 0, {100, 10, 2, 20}},
             Case{"increase below 1 weakens", kind(100, 10, 2, 20, 0.5f), 1, 0, {50, 5, 1, 10}},
             Case{"truncate after each product", kind(3, 3, 3, 3, 1.5f), 1, 1, {6, 6, 6, 6}},
         }) {
        SCOPED_TRACE(c.what);
        const EnemyStats s = c.d.scaled(c.level, c.difficult);
        EXPECT_EQ(s.HP, c.expected.HP);
        EXPECT_EQ(s.damage, c.expected.damage);
        EXPECT_EQ(s.defend, c.expected.defend);
        EXPECT_EQ(s.EXP, c.expected.EXP);
    }
    EXPECT_EQ(worked.getExp(2), 24);

    // A share of 1.0 adds the whole value once more, so at level 0 the base of 100 becomes 200.
    // This shows that scaled() reads the setting at call time instead of using a fixed 50 %.
    GameConfig::difficultNormal = 1.0f;  // the shares are tuning values
    DataHolder::difficult = 1;
    EXPECT_EQ(worked.scaled(0, DataHolder::difficult).HP, 200);
}

// 1000 x 1.5^500 is far beyond an int, and converting such a float to int is undefined in C++, so
// the result has to be clamped first. Difficulty needs its own clamp: 2,000,000,000 plus 70 % is
// 3,400,000,000, above the limit of 2,147,483,647.
TEST_F(EnemiesDefineTest, RunawayGrowthSaturatesInsteadOfWrapping) {
    const auto d = kind(1000, 1000, 1000, 1000, 1.5f);
    const EnemyStats s = d.scaled(500, 2);
    EXPECT_EQ(s.HP, std::numeric_limits<int>::max());
    EXPECT_EQ(s.defend, std::numeric_limits<int>::max());
    EXPECT_EQ(d.getExp(500), std::numeric_limits<int>::max());
    EXPECT_EQ(EnemyDefine::applyDifficulty(2000000000, 2), std::numeric_limits<int>::max());
}

TEST_F(EnemiesDefineTest, LookupIsExactAndFirstWins) {
    EnemiesDefine defs;
    // The two entries that share a name differ in HP, 2 and 3, so the value returned tells which
    // one was found.
    defs.list = {kind(1, 0, 0, 0, 1), kind(2, 0, 0, 0, 1), kind(3, 0, 0, 0, 1)};
    defs.list[1]._name = "Grian";
    defs.list[2]._name = "Grian";
    ASSERT_NE(defs.getEnemies("Grian"), nullptr);
    EXPECT_EQ(defs.getEnemies("Grian")->hp, 2);
    EXPECT_EQ(defs.getEnemies("grian"), nullptr);
    EXPECT_EQ(defs.getEnemies("Grian "), nullptr);
}

TEST_F(EnemiesDefineTest, StoredUnderItsKeyAndRemoteFailureFallsBackToTheStore) {
    EnemiesDefine defs;
    EXPECT_EQ(defs.storageKey(), "EnemiesDefineMain");
    defs.list = {kind(5, 1, 1, 1, 1.1f)};
    defs.loadFromFireBase();  // no remote source: the store, here a first run storing the shipped values
    EXPECT_EQ(prefs().getString("EnemiesDefineMain"), defs.toJson());

    // This entry names only two fields. Loading must replace the old list, whose entry had an
    // increase of 1.1, and not merge into it, or that value would survive in the fields left out
    // here.
    prefs().setString("EnemiesDefineMain", R"({"str":"Main","list":[{"_name":"Z","hp":9}]})");
    defs.loadFromFireBase();
    ASSERT_EQ(defs.list.size(), 1u);
    EXPECT_EQ(defs.list[0]._name, "Z");
    EXPECT_EQ(defs.list[0].hp, 9);
    EXPECT_FLOAT_EQ(defs.list[0].increase, 1.0f);  // a new element starts from its defaults
}

// ---------------------------------------------------------------- shipped content

namespace {

// Kinds by role, as the enemy templates and levels name them.
const std::vector<std::string> kOrdinary = {"Grubber", "Skulk",   "Ratchet",  "Cleaver",
                                            "Hulkin",  "Stinger", "Scrapjaw", "Rustguard"};
const std::vector<std::string> kSpecial = {"Mirelurk", "Grian", "Bruzan", "Vrask", "ShieldMan"};
const std::vector<std::string> kBosses = {"Vorzag", "Thudrin", "ChaosBoss", "ShieldManBoss", "SpearKnight"};

class EnemiesContentTest : public zbtest::EngineTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the shipped file is read through the engine's
        // content. A fatal failure on the load also keeps the test body from running on an empty
        // list.
        EngineTest::SetUp();
        ASSERT_TRUE(defs.loadShipped("Records/EnemiesDefineMain"));
    }
    EnemiesDefine defs;
};

}  // namespace

TEST_F(EnemiesContentTest, ShippedFileRoundTrips) {
    auto text = engine->content().loadText("Records/EnemiesDefineMain");
    ASSERT_TRUE(text);
    // Both sides are parsed before comparing, so spacing and key order do not matter, while a
    // field that is missing or unknown on one side still shows up as a difference.
    EXPECT_EQ(nlohmann::json::parse(defs.toJson()), nlohmann::json::parse(*text));
    EXPECT_EQ(defs.str, EnemiesDefine::kDefaultStr);
}

TEST_F(EnemiesContentTest, EveryKindIsPresentOnceWithSaneValues) {
    std::size_t expected = 0;
    for (const auto* group : {&kOrdinary, &kSpecial, &kBosses}) {
        expected += group->size();
        for (const auto& code : *group) {
            SCOPED_TRACE(code);
            const EnemyDefine* d = defs.getEnemies(code);
            ASSERT_NE(d, nullptr);
            EXPECT_GT(d->hp, 0);
            EXPECT_GT(d->damage, 0);
            EXPECT_GE(d->defense, 0);
            EXPECT_GT(d->exp, 0);
            EXPECT_GT(d->speed, 0.0f);
            EXPECT_GE(d->increase, 1.0f);
        }
    }
    // A lookup returns the first match, so a doubled kind would pass the loop above. Only the
    // total, 8 + 5 + 5 = 18, reveals it.
    EXPECT_EQ(defs.list.size(), expected);  // no stray or doubled kind
}

// The pace of a fight: a fresh hero of either kind, with no gear and the basic attack at the level a
// player of that level would have bought (one more every ten hero levels), against enemies of its
// own level. Punches land about twice a second in steady fighting; criticals are left out.
TEST_F(EnemiesContentTest, PaceHoldsAtEveryHeroLevel) {
    SkillDefine skills;
    ASSERT_TRUE(skills.load());
    struct Hero {
        const char* define;
        const char* basic;
    };
    for (const auto& h : {Hero{"Records/PlayerDefineBrakkon", "NORMAL-ATK"},
                          Hero{"Records/PlayerDefinePrincessDark", "NORMAL-2"}}) {
        PlayerDefine hero;
        ASSERT_TRUE(hero.loadShipped(h.define));
        const SkillActive* basic = skills.getActive(h.basic);
        ASSERT_NE(basic, nullptr);
        for (int level = 0; level < 100; ++level) {
            // Levels 0 to 9 use skill level 1, levels 10 to 19 use level 2, and levels 90 to 99
            // use level 10, which is also the cap.
            const int punch = hero.getATK(level) + basic->getDamage(std::min(10, 1 + level / 10));
            auto hitsToKill = [&](const std::string& code) {
                const EnemyStats s = defs.getEnemies(code)->scaled(level, 0);
                // Mirrors the fight's rule that a hit costs at least 1, which also keeps the
                // division below from dividing by zero.
                const int perHit = std::max(1, punch - s.defend);
                // With 30 HP and 10 per hit, three punches leave exactly 0 and the enemy still
                // stands, so the fourth kills: 30 / 10 + 1 = 4. With 25 HP the third punch already
                // goes below 0: 25 / 10 + 1 = 3.
                return s.HP / perHit + 1;  // an enemy falls below 0, not at 0
            };
            SCOPED_TRACE(std::string(h.define) + " level " + std::to_string(level));
            for (const auto* group : {&kOrdinary, &kSpecial}) {
                for (const auto& code : *group) {
                    const int hits = hitsToKill(code);
                    EXPECT_GE(hits, 3) << code;
                    EXPECT_LE(hits, 10) << code;  // one or two chains of five
                }
            }
            for (const auto& code : kBosses) {
                const int hits = hitsToKill(code);
                EXPECT_GE(hits, 60) << code;  // 30 to 60 seconds
                EXPECT_LE(hits, 120) << code;
            }
        }
    }
}
