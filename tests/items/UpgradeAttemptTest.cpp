/*
 * Checks upgrade attempts from the roll to the payment and the progress they report. The random
 * generator is seeded so that the next draw is known, the hero's own equipped item is upgraded,
 * and then its level, the wallet and the mission and achievement counters are compared with their
 * earlier values. Nothing else may draw a random number between the seeding and the attempt, or
 * the chosen draw is lost.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/DataHolder.h"
#include "data/GameError.h"
#include "data/PlayerData.h"
#include "economy/AchievementData.h"
#include "economy/AchievementSave.h"
#include "economy/MissionData.h"
#include "economy/MissionSave.h"
#include "items/Inventory.h"
#include "items/ItemEnums.h"
#include "items/MainItemInven.h"
#include "items/NItemDefine.h"
#include "items/SubItemInUpgrade.h"
#include "platform/core/Engine.h"
#include "data/HubFixture.h"

namespace {

class UpgradeAttemptTest : public zbtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        hub->setDataHero();
        ASSERT_NE(hub->playerData, nullptr);
    }
    PlayerData& player() { return *hub->playerData; }
    // Returns the hero's real item, not a copy, so level changes persist between calls. The hero
    // must have an item of that kind equipped, as the pointer is used unchecked.
    MainItemInven& equipped(MainItemType kind) { return *player().getItemByType(static_cast<int>(kind)); }
    // Tries seeds 1, 2, 3 and so on until the first draw equals the wanted one. The seed is then
    // set again, because the trial used up that draw. The argument must be within 0..100, since
    // the upper bound 101 is exclusive and the search ends only on a match.
    void seedNextRoll(int draw) {
        for (std::uint64_t seed = 1;; ++seed) {
            engine->random().setSeed(seed);
            if (engine->random().rangeInt(0, 101) == draw) {
                engine->random().setSeed(seed);
                return;
            }
        }
    }
    // True when the attempt won, false when it reported "FAIL".
    bool attempt(MainItemInven& item, bool ruby) {
        // A loss arrives as a GameError. A normal return gives true even if the step was refused
        // and nothing happened, so callers also check the level and the wallet.
        try {
            ruby ? item.upgradeRuby() : item.upgradeGold();
        } catch (const GameError& e) {
            EXPECT_EQ(e.code(), "FAIL");
            return false;
        }
        return true;
    }
    // A result of -1 means there is no such mission, which keeps it apart from one with no
    // progress yet.
    int missionDone(const std::string& code) {
        const MissionSave* m = hub->missionData->getMission(code);
        return m ? m->done : -1;
    }
    int achievementDone(const std::string& code) {
        const AchievementSave* a = hub->achievementData->getAchievementSave(code);
        return a ? a->done : -1;
    }
};

// r is drawn from the 101 values 0..100 and the attempt wins when r <= p: p + 1 winning draws, so
// a 0 % step still wins on a draw of 0 and a 100 % step never fails. Every loss costs the price.
TEST_F(UpgradeAttemptTest, EachDrawWinsExactlyWhenItIsAtMostTheTablesPercent) {
    MainItemInven& armor = equipped(MainItemType::ARMOR);
    for (int percent : {0, 37, 100}) {
        // Row 0, column 0 is the step the armour takes from level 0.
        hub->nItemDefine->costToUpgrade[0].percent[0] = percent;
        int wins = 0;
        for (int draw = 0; draw <= 100; ++draw) {
            // A win raises the level to 1, which would read another column, so the level is put
            // back before each draw.
            armor.level = 0;
            // Pays for this attempt: the step costs 1 ruby, won or lost.
            player().addRuby(1);
            const int ruby = player().ruby;
            seedNextRoll(draw);
            const bool won = attempt(armor, true);
            EXPECT_EQ(won, draw <= percent) << "p " << percent << " r " << draw;
            EXPECT_EQ(armor.level, won ? 1 : 0);
            EXPECT_EQ(player().ruby, ruby - 1) << "a loss keeps the price";
            wins += won;
        }
        // With 37 percent the draws 0..37 win, which makes 38; with 100 all 101 draws do.
        EXPECT_EQ(wins, percent + 1);
    }
    // The screen shows those real odds, not the table's number.
    EXPECT_EQ(SubItemInUpgrade::chanceText(0), "Success chance: 1%");
    // The odds are (p + 1) / 101, rounded: 38 / 101 is 37.6 %, shown as 38, while 61 / 101 is 60.4
    // % and stays at 60.
    EXPECT_EQ(SubItemInUpgrade::chanceText(37), "Success chance: 38%");
    EXPECT_EQ(SubItemInUpgrade::chanceText(60), "Success chance: 60%");
    EXPECT_EQ(SubItemInUpgrade::chanceText(100), "Success chance: 100%");
}

TEST_F(UpgradeAttemptTest, WonGoldUpgradesReportArmourShoeGloveAndPantsOnly) {
    struct Case {
        MainItemType kind;
        const char* code;  // "" reports nothing
    } cases[] = {{MainItemType::ARMOR, "UP-ARMOR"}, {MainItemType::SHOE, "UP-SHOE"},
                 {MainItemType::GLOVER, "UP-GLOVER"}, {MainItemType::PANTS, "UP-PANTS"},
                 {MainItemType::RING, ""},          {MainItemType::AMULET, ""}};
    const char* const codes[] = {"UP-ARMOR", "UP-SHOE", "UP-GLOVER", "UP-PANTS"};
    for (const Case& c : cases) {
        MainItemInven& item = equipped(c.kind);
        EXPECT_EQ(item.upgradeProgressCode(), c.code);
        const int gold = player().gold;
        // Read before the attempt, because a win moves the item to the next level and so to
        // another price.
        const int price = item.getGoldCostUpgadeNextLevel();
        int before[4], beforeAch[4];
        // All four counters are noted for every item, so progress booked under a wrong code is
        // caught as well.
        for (int i = 0; i < 4; ++i) {
            before[i] = missionDone(codes[i]);
            beforeAch[i] = achievementDone(codes[i]);
        }
        // A draw of 0 wins at any percentage in the table.
        seedNextRoll(0);
        ASSERT_TRUE(attempt(item, false));
        EXPECT_EQ(player().gold, gold - price);
        for (int i = 0; i < 4; ++i) {
            // Ring and amulet have an empty code that matches none of the four, so no counter may
            // move for them.
            const int step = std::string(codes[i]) == c.code ? 1 : 0;
            EXPECT_EQ(missionDone(codes[i]), before[i] + step) << codes[i];
            EXPECT_EQ(achievementDone(codes[i]), beforeAch[i] + step) << codes[i];
        }
    }
}

TEST_F(UpgradeAttemptTest, AStepThatCannotBeBoughtIsNotAttempted) {
    struct Case {
        const char* what;
        int level;
        int gold, ruby;       // the wallet
        int goldPrice;        // the table's gold price for the step, -1 for ruby only
    } cases[] = {{"top level", 10, 1000000, 100000, 100},
                 {"short of gold and ruby", 0, 99, 0, 100},
                 {"ruby-only step, no ruby", 0, 1000000, 0, -1}};
    MainItemInven& armor = equipped(MainItemType::ARMOR);
    for (const Case& c : cases) {
        armor.level = c.level;
        // In the second case the price of 100 is one more than the 99 gold in the wallet; in the
        // third the gold is plentiful, but the step has no gold price.
        hub->nItemDefine->costToUpgrade[0].gold[0] = c.goldPrice;
        // Adding the difference sets the balance exactly; the amount is negative when the hero has
        // more than the case asks for.
        player().addGold(c.gold - player().gold);
        player().addRuby(c.ruby - player().ruby);
        // This draw would win, so an attempt that went ahead by mistake would show up as a higher
        // level.
        seedNextRoll(0);
        EXPECT_TRUE(attempt(armor, false)) << c.what;
        EXPECT_TRUE(attempt(armor, true)) << c.what;
        EXPECT_EQ(armor.level, c.level) << c.what;
        EXPECT_EQ(player().gold, c.gold) << c.what;
        EXPECT_EQ(player().ruby, c.ruby) << c.what;
        EXPECT_EQ(missionDone("UP-ARMOR"), 0) << c.what;
    }
}

}  // namespace
