/*
 * Checks the upgrade price, the success chance and the affordability of a piece of equipment. The
 * numbers come from the hub's table, with the row chosen by the item's rarity and the column by
 * its current level; the hero's wallet then decides whether the step is offered. The tests set the
 * wallet and the table directly, without running an upgrade.
 */
#include <gtest/gtest.h>

#include "items/ItemHub.h"

namespace {

class MainItemInvenTest : public itemtest::HubTest {
protected:
    // The level is written straight into the new item, so no upgrade is paid for or rolled.
    MainItemInven item(const char* code, int level) {
        MainItemInven i = ItemFactory::makeAMainItem(code);
        i.level = level;
        return i;
    }
    void wallet(int gold, int ruby) {
        player().gold = gold;
        player().ruby = ruby;
    }
};

TEST_F(MainItemInvenTest, PricesAndChancesComeFromTheTableOfTheItemsRarity) {
    const NItemDefine& t = *hub->nItemDefine;
    struct Case {
        const char* code;
        int color, level;
    };
    const Case cases[] = {{"ARMOR-TARV-WHITE", 0, 0}, {"RING-TARV-BLUE", 2, 4}, {"SHOE-TARV-RED", 5, 9}};
    for (const auto& c : cases) {
        const MainItemInven i = item(c.code, c.level);
        const auto& row = t.costToUpgrade[static_cast<std::size_t>(c.color)];
        // The column is the level the item has now: a blue ring at level 4 reads gold[4], the
        // price of the step to 5.
        EXPECT_EQ(i.getGoldCostUpgadeNextLevel(), row.gold[static_cast<std::size_t>(c.level)]) << c.code;
        EXPECT_EQ(i.getRubyCostUpgadeNextLevel(), row.ruby[static_cast<std::size_t>(c.level)]) << c.code;
        EXPECT_EQ(i.getPercentSuccess(), row.percent[static_cast<std::size_t>(c.level)]) << c.code;
        EXPECT_EQ(i.getLevelString(), "+" + std::to_string(c.level));
    }
}

TEST_F(MainItemInvenTest, AnUpgradeIsOfferedOnlyForAPricedStepTheWalletCovers) {
    const MainItemInven white = item("GLOVER-TARV-WHITE", 3);
    const int gold = white.getGoldCostUpgadeNextLevel();
    const int ruby = white.getRubyCostUpgadeNextLevel();
    // Having exactly the price is enough; one coin less, tried below, is not.
    wallet(gold, ruby);
    EXPECT_TRUE(white.canUpgradeWithGold());
    EXPECT_TRUE(white.canUpgradeWithRuby());
    wallet(gold - 1, ruby - 1);
    EXPECT_FALSE(white.canUpgradeWithGold());
    EXPECT_FALSE(white.canUpgradeWithRuby());

    // The top level has no next step, however rich the hero.
    wallet(1 << 30, 1 << 30);
    const MainItemInven maxed = item("GLOVER-TARV-WHITE", 10);
    EXPECT_FALSE(maxed.canUpgradeWithGold());
    EXPECT_FALSE(maxed.canUpgradeWithRuby());
    // The getter answers -1 at the top level, the same value the table uses for a step that gold
    // cannot buy.
    EXPECT_EQ(maxed.getGoldCostUpgadeNextLevel(), -1);

    // A gold price of -1 means ruby only; a ruby price of -1 must never be "paid" (it would add ruby).
    const MainItemInven red = item("GLOVER-TARV-RED", 9);
    // Makes sure that the shipped table really has no gold price for this step. The wallet is
    // still full from above, so a refusal can only come from the price.
    ASSERT_EQ(red.getGoldCostUpgadeNextLevel(), -1);
    EXPECT_FALSE(red.canUpgradeWithGold());
    EXPECT_TRUE(red.canUpgradeWithRuby());
    // The item looks its price up at each call, so changing row 5 (red), column 9 affects the
    // existing item at once.
    hub->nItemDefine->costToUpgrade[5].ruby[9] = -1;
    EXPECT_FALSE(red.canUpgradeWithRuby());

    // An item whose code has no definition has no price.
    EXPECT_FALSE(item("GLOVER-TARV-NONE", 0).canUpgradeWithRuby());
}

}  // namespace
