/*
 * Checks how level and survival definitions become waves of enemies. Each test sets up an arena,
 * builds a small definition, has the game manager read it, and then looks at the enemies or the
 * turn that come out. Between them the tests cover counts and levels, the spreading of drops,
 * reuse of pooled enemies and the order of survival turns.
 */
#include <gtest/gtest.h>

#include "data/DataHolder.h"
#include "enemies/EnemiesPooling.h"
#include "enemies/FightFixture.h"
#include "level/LevelData.h"
#include "level/SurvivalData.h"

using namespace zbtest;

namespace {
class RosterTest : public FightTest {
protected:
    // A turn is a flat list of triples: enemy code, count, level. The one scroll gives the level
    // an item for an enemy to carry.
    LevelData level(std::vector<std::string> t1, std::vector<std::string> t2 = {}, std::vector<std::string> t3 = {}) {
        LevelData d;
        d.code = "9-9";
        d.turn1 = std::move(t1);
        d.turn2 = std::move(t2);
        d.turn3 = std::move(t3);
        d.scroll = {1};
        return d;
    }
};
}  // namespace

TEST_F(RosterTest, EntriesGiveCountsAndZeroBasedLevels) {
    arena({.enemyCode = ""});
    // Levels are written from 1 and kept from 0, so "3" becomes 2, while "0" stays at 0 instead of
    // going negative. The first Skulk entry has a count of 0 and adds nobody, which leaves 2 + 0 +
    // 1 + 1 = 4 enemies.
    auto def = level({"Grubber", "2", "3", "Skulk", "0", "5", "Skulk", "1", "0", "Ratchet", "1", "1"});
    def.boss = {"Vorzag"};  // one element: no boss
    gm().readLevelData(def);
    ASSERT_EQ(gm().enemiesTurn1.size(), 4u);
    const int levels[] = {2, 2, 0, 0};
    const char* codes[] = {"Grubber", "Grubber", "Skulk", "Ratchet"};
    for (std::size_t i = 0; i < 4; ++i) {
        Enemies& e = *gm().enemiesTurn1[i];
        EXPECT_EQ(e.code, codes[i]);
        EXPECT_EQ(e.level, levels[i]);
        // Reading only prepares the enemies; they stay inactive.
        EXPECT_FALSE(e.gameObject().activeSelf());
        EXPECT_TRUE(e._enemyDefine);
    }
    EXPECT_FALSE(gm().hadBoss);
    EXPECT_TRUE(gm().listBoss.empty());
    EXPECT_FALSE(gm()._itemCode.front().empty());
}

TEST_F(RosterTest, OneCarrierAndMaterialsSpreadOverTheWave) {
    arena({.enemyCode = ""});
    auto def = level({"Grubber", "2", "1"}, {"Skulk", "3", "1"}, {"Ratchet", "1", "1"});
    def.materialTurn1 = {1, 5, 2, 6, 3, 7};  // three pairs for two enemies
    gm().readLevelData(def);
    // Counted over all three waves, because a single enemy out of the six may carry the item, not
    // one in each wave.
    int carriers = 0;
    for (auto* list : {&gm().enemiesTurn1, &gm().enemiesTurn2, &gm().enemiesTurn3}) {
        for (auto& e : *list) carriers += e->hadItem ? 1 : 0;
    }
    EXPECT_EQ(carriers, 1);
    const Enemies& a = *gm().enemiesTurn1[0];
    const Enemies& b = *gm().enemiesTurn1[1];
    // One got the first pair; the other got the second and kept the third.
    const Enemies& first = a.materialCodeDrop == 1 ? a : b;
    const Enemies& other = &first == &a ? b : a;
    EXPECT_EQ(first.materialCodeDrop, 1);
    EXPECT_EQ(first.materialNumDrop, 5);
    EXPECT_EQ(other.materialCodeDrop, 3);
    EXPECT_EQ(other.materialNumDrop, 7);
    // Materials stay within their own wave, and the second wave has none.
    for (auto& e : gm().enemiesTurn2) EXPECT_EQ(e->materialCodeDrop, 0);
}

TEST_F(RosterTest, PooledEnemiesAreReusedWithoutTheirOldDrops) {
    arena({.enemyCode = "Grubber", .enemyX = 14.0f});
    Enemies* old = arena_.enemy.get();
    // Leftovers from a former life, which must be gone when the enemy is used again.
    old->hadItem = true;
    old->materialCodeDrop = 4;
    GameSave::heroOneHit = 0;
    old->hit(1 << 20);  // dies and waits in the pool
    DataHolder::selectedMap = 1;
    DataHolder::selectedlevel = 1;
    auto def = level({"Grubber", "1", "1"});
    def.code = "b1-1";
    // Put at the front so that a search from the start meets this definition before any other with
    // the same code.
    hub->levelDatasBoss.insert(hub->levelDatasBoss.begin(), std::make_shared<LevelData>(def));
    gm().readLevelDataPooling_BB();
    ASSERT_EQ(gm().enemiesTurn1.size(), 1u);
    // The same address proves that the pooled object was reused and not a new one made.
    EXPECT_EQ(gm().enemiesTurn1[0].get(), old);
    EXPECT_FALSE(old->hadItem);
    EXPECT_EQ(old->materialCodeDrop, 0);
    EXPECT_EQ(GameSave::levelName, "b1-1");
    EXPECT_FALSE(EnemiesPooling::instance()->removeObj(old)) << "taken out of the pool";
}

TEST_F(RosterTest, SurvivalReadsTurnsThenTheBossThenTheNextRound) {
    arena({.enemyCode = ""});
    SurvivalData& def = *hub->_survivalDefine;
    def._survivalRound.clear();
    const auto turnOf = [](const char* code) { return SurvivalData::SurvivalTurn{{code, "1", "1"}}; };
    // The first round has a boss and the second has none, so both ways for a round to end are
    // covered.
    def._survivalRound.push_back({{turnOf("Grubber"), turnOf("Skulk"), turnOf("Ratchet")}, {"Vorzag", "1", "1"}});
    def._survivalRound.push_back({{turnOf("Cleaver"), turnOf("Hulkin"), turnOf("Stinger")}, {}});
    std::vector<std::string> read;
    // Seven reads are three for each round and one more to wrap around. The third read of the
    // first round leaves the boss in turn, so Vorzag appears where Ratchet would be; without a
    // boss the third turn, Stinger, stays.
    for (int i = 0; i < 7; ++i) {
        gm().enemiesTurn1.clear();
        gm().readSurvivalMode();
        read.push_back(gm().turn.front());
    }
    EXPECT_EQ(read, (std::vector<std::string>{"Grubber", "Skulk", "Vorzag", "Cleaver", "Hulkin", "Stinger",
                                              "Grubber"}))
        << "a short definition starts over at its own end";
}
