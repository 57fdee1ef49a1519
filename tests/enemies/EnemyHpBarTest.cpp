/*
 * Checks when the small health bar above an enemy is drawn and how full it is. Each test wounds an
 * enemy, steps a frame so the bar can follow, and then looks for the bar in the renderer's draw
 * list.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "enemies/EnemyHpBar.h"
#include "enemies/FightFixture.h"
#include "platform/core/GameObject.h"
#include "platform/render/WorldRenderer.h"

using namespace zbtest;

namespace {

class EnemyHpBarTest : public FightTest {
protected:
    void standingHero() {
        hero().setEnabled(false);
        hero().HP = hero().HpBefore = 1 << 29;
        GameSave::heroOneHit = 0;
    }
    EnemyHpBar& bar() { return *enemy().gameObject().findChild("HpBar")->getComponent<EnemyHpBar>(); }
    // Whether the world renderer draws the enemy's bar this frame.
    bool drawn() {
        const auto list = zb::WorldRenderer::drawList();
        return std::find(list.begin(), list.end(), &bar().gameObject()) != list.end();
    }
};

}  // namespace

TEST_F(EnemyHpBarTest, ShowsOverAHurtEnemyWithItsShareLeftAndGoesOnDeath) {
    arena({.enemyX = 14.0f});
    standingHero();
    frames(2);
    EXPECT_FALSE(drawn()) << "no bar at full HP";
    enemy().defend = 0;
    const int full = enemy().HP_before;
    // With no defence and no criticals the loss is exact: from 100 HP a hit of 25 leaves a fill of
    // 0.75.
    enemy().hit(full / 4);
    frames(1);
    EXPECT_TRUE(drawn());
    EXPECT_NEAR(bar().fill, static_cast<float>(full - full / 4) / static_cast<float>(full), 1e-4f);
    // Back to full HP (a pooled enemy reset for its next life): no bar.
    enemy().resetObjStart();
    frames(1);
    EXPECT_FALSE(drawn());
    enemy().hit(full / 2);
    frames(1);
    ASSERT_TRUE(drawn());
    // About half the HP is left, so a full-sized hit ends well below 0, as death requires.
    enemy().hit(full);
    ASSERT_TRUE(enemy().isDie);
    frames(1);
    EXPECT_FALSE(drawn()) << "a dead enemy shows no bar";
}

TEST_F(EnemyHpBarTest, ABossKeepsItsBigPanelAndShowsNoSmallBar) {
    arena({.enemyCode = "Vorzag", .enemyX = 14.0f});
    standingHero();
    enemy().defend = 0;
    // A wound this size would bring up the bar on an ordinary enemy.
    enemy().hit(enemy().HP_before / 3);
    frames(2);
    EXPECT_LT(enemy().HP, enemy().HP_before);
    EXPECT_FALSE(drawn());
}
