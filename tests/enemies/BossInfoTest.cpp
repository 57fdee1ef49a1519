/*
 * Checks the boss health panel, first by calling it directly and then through a real hit on an
 * enemy. The panel has a single bar and two numbered slots, and they differ at zero: a slot hides,
 * while the single bar stays visible and empty until the value drops below zero.
 */
#include <gtest/gtest.h>

#include "data/GameConfig.h"
#include "enemies/BossInfo.h"
#include "enemies/FightFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace zbtest;

namespace {
class BossPanelTest : public FightTest {
protected:
    BossInfo& panel() { return *arena_.bossInfo; }
};
}  // namespace

TEST_F(BossPanelTest, SlotsHideAtZeroWhileTheSingleBarShowsEmpty) {
    arena({.enemyCode = ""});
    panel().onSetup("Vorzag", "avatar/Vorzag");
    EXPECT_TRUE(panel().boss->activeSelf());
    EXPECT_FALSE(panel().UI_Map->activeSelf());
    EXPECT_EQ(panel().txtName->text(), "Vorzag");
    panel().updateUI(0.0f);
    EXPECT_TRUE(panel().boss->activeSelf());
    EXPECT_EQ(panel().HP_fill->fillAmount(), 0.0f);
    panel().updateUI(-0.01f);
    EXPECT_FALSE(panel().boss->activeSelf());

    panel().init(0, "Thudrin", "avatar/Thudrin");
    panel().init(1, "ChaosBoss", "avatar/ChaosBoss");
    EXPECT_EQ(panel().txtNameBoss2->text(), "ChaosBoss");
    EXPECT_EQ(panel().avatarBoss1->sprite, "avatar/Thudrin");
    panel().setHP(1, 0.5f);
    EXPECT_EQ(panel().HP_fillBoss2->fillAmount(), 0.5f);
    panel().setHP(1, 0.0f);
    EXPECT_FALSE(panel().boss2->activeSelf());
    EXPECT_TRUE(panel().boss1->activeSelf());
}

TEST_F(BossPanelTest, ABossHitMovesOnlyItsOwnSlotOfTwo) {
    arena({.enemyCode = "Grubber", .enemyX = 14.0f});
    Enemies& boss = enemy();
    boss.isBoss = true;
    // The index chooses the slot, so the hit must reach the second bar and leave the first full.
    boss.indexBB = 1;
    boss.HP = boss.HP_before = 1000;
    // Without defence the whole hit counts: 1000 - 250 = 750, which is 0.75 of the bar.
    boss.defend = 0;
    gm().numBoss = 2;
    panel().init(0, "A", "");
    panel().init(1, "B", "");
    GameSave::heroOneHit = 0;
    boss.hit(250);
    EXPECT_FLOAT_EQ(panel().HP_fillBoss2->fillAmount(), 0.75f);
    EXPECT_FLOAT_EQ(panel().HP_fillBoss1->fillAmount(), 1.0f);
}
