/*
 * Puts a single enemy in front of a hero who does nothing and checks its attack rhythm, the damage
 * it takes, how it dies and what the kill pays. Most tests call hit() on the enemy directly and
 * read the result at once, while the timing and movement tests step the engine frame by frame. The
 * critical chance, the experience gained and the tutorial flag are shared game state, so tests set
 * them before the hit that depends on them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "enemies/EnemiesAnimation.h"
#include "enemies/EnemiesPooling.h"
#include "enemies/FightFixture.h"
#include "enemies/Coin.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "hero/UIHeroInfo.h"
#include "platform/anim/SkeletonAnimation.h"

using namespace zbtest;

namespace {

class EnemyFightTest : public FightTest {
protected:
    // The hero stands still and cannot be worn down, so only the enemy acts.
    void standingHero() {
        hero().setEnabled(false);
        // 1 << 29 is about 537 million, deep enough for long fights yet well below the int limit.
        hero().HP = hero().HpBefore = 1 << 29;
    }
    const std::string& enemyClip() { return enemy()._animations->skeleton()->currentAnimation(); }
};

}  // namespace

TEST_F(EnemyFightTest, AttacksOnTheFirstFrameInTheBandThenEveryDelay) {
    arena({.heroX = 4.0f, .enemyX = 10.0f});
    standingHero();
    const float delay = enemy().timeDelayAttack;
    std::vector<int> attackFrames;
    int firstInBand = -1;
    for (int f = 0; f < 600; ++f) {
        engine->step();
        // Uses the enemy's current band limits and not its template's, since those are the ones it
        // acts on in this life. Both ends are exclusive.
        const bool inBand = enemy().distanceNew > enemy().distanceMinProcess &&
                            enemy().distanceNew < enemy().distanceMaxProcess;
        if (inBand && firstInBand < 0) firstInBand = f;
        // An attack this frame leaves the timer at exactly zero.
        if (enemy().timeCountAnim == 0.0f && enemyClip() == "attack") attackFrames.push_back(f);
    }
    // Fatal, because the next check reads the first element and the loop needs at least two
    // intervals to compare.
    ASSERT_GE(attackFrames.size(), 3u);
    EXPECT_EQ(attackFrames[0], firstInBand);
    // Adding 0.5 rounds to the nearest frame: a delay of 1.51 s is 90.6 frames and becomes 91,
    // where plain truncation would give 90.
    const int step = static_cast<int>(delay * 60.0f + 0.5f);
    for (std::size_t i = 1; i < attackFrames.size(); ++i) {
        EXPECT_NEAR(attackFrames[i] - attackFrames[i - 1], step, 1) << "attack " << i;
    }
    EXPECT_LT(hero().HP, hero().HpBefore) << "its box reaches the hero it attacks";
}

TEST_F(EnemyFightTest, DamageRulesAfterDefenceAndTheCriticalRoll) {
    arena({.enemyX = 14.0f});
    standingHero();
    struct Case {
        int damage, defend, oneHitChance, expected;
    };
    const Case cases[] = {
        {100, 20, 0, 80},    // normal: damage minus defence
        {20, 20, 0, 1},      // defence equal to the hit still costs one
        {5, 50, 0, 1},       // and above it
        {7, 2, 100, 8},      // critical: trunc(7 x 1.5 - 2) = trunc(8.5)
        {11, 3, 100, 13},    // trunc(16.5 - 3)
        {3, 10, 100, 1},     // a critical below the defence still costs one
    };
    for (const Case& c : cases) {
        // Refilled for each case, so the losses do not add up and no case ends in a death.
        enemy().HP = 1000;
        enemy().defend = c.defend;
        // The chance is either 0 or 100, which takes the luck out of the critical roll and leaves
        // one possible result per case.
        GameSave::heroOneHit = c.oneHitChance;
        enemy().hit(c.damage);
        EXPECT_EQ(enemy().damageHit, c.expected) << c.damage << " vs " << c.defend;
        EXPECT_EQ(enemy().HP, 1000 - c.expected);
    }
}

// Death needs HP below 0: 30 - 30 leaves 0 and the enemy lives, and the next point takes it to -1.
// The hits-to-kill sum in the pace test of the enemy records counts on this rule.
TEST_F(EnemyFightTest, SurvivesAtExactlyZeroAndFallsToTheNextHit) {
    arena({.enemyX = 14.0f});
    standingHero();
    GameSave::heroOneHit = 0;
    enemy().defend = 0;
    enemy().HP = 30;
    enemy().hit(30);
    EXPECT_EQ(enemy().HP, 0);
    EXPECT_FALSE(enemy().isDie);
    enemy().hit(1);
    EXPECT_TRUE(enemy().isDie);
    EXPECT_EQ(enemyClip(), "die");
}

TEST_F(EnemyFightTest, AHitDuringAnAttackCostsHpButDoesNotInterruptIt) {
    arena({.heroX = 4.0f, .enemyX = 6.0f});
    standingHero();
    ASSERT_GE(until([&] { return enemyClip() == "attack"; }), 0);
    GameSave::heroOneHit = 0;
    const int before = enemy().HP;
    // Adding the defence to the blow cancels it out, so exactly 10 HP are lost whatever the
    // enemy's defence is.
    enemy().hit(enemy().defend + 10);
    EXPECT_EQ(enemy().HP, before - 10);
    EXPECT_EQ(enemyClip(), "attack");
    EXPECT_NE(enemy().stateAnim, Enemies::kStateWasHit);
}

TEST_F(EnemyFightTest, WalksThroughAHeroCorneredAtTheLeftDoor) {
    // The hero stands right by the left door with the enemy squeezed in on its left.
    arena({.heroX = -4.5f, .enemyX = -4.7f});
    standingHero();
    const float heroX = hero().transform().position().x;
    ASSERT_GE(until([&] { return enemy().changeDirection; }, 10), 0);
    // Waits for three things at once: the turn is over, the enemy is free to act again, and it
    // stands at least 0.1 to the right of the hero. The position alone could be met halfway
    // through the walk.
    const int took = until([&] { return !enemy().changeDirection && enemy().isCheckState &&
                                        enemy().transform().position().x >= heroX + 0.1f; }, 300);
    ASSERT_GE(took, 0);
    EXPECT_GT(enemy().transform().position().x, heroX);
}

TEST_F(EnemyFightTest, StoryKillPaysOutAndCountsOnlyAfterTheFirstPlay) {
    arena({.enemyX = 14.0f});
    standingHero();
    const int kills = hub->playerData->totalKillMons;
    const int exp = enemy().EXP;
    GameSave::heroOneHit = 0;
    // Just over a million damage, enough to kill in one blow. No frame is stepped before the
    // checks below, so the payout has to happen within hit() itself.
    enemy().hit(1 << 20);
    EXPECT_TRUE(enemy().isDie);
    EXPECT_EQ(GameSave::getExp, exp);
    EXPECT_EQ(hub->playerData->totalKillMons, kills + 1);
    ASSERT_TRUE(EnemiesPooling::instance());
    EXPECT_TRUE(EnemiesPooling::instance()->getEnemy("Grubber"));
    seconds(3.1);
    EXPECT_FALSE(enemy().gameObject().activeSelf()) << "the body is cleared away";

    // During the first-play fight the kill gives nothing but still counts.
    gm().tutorialDone = false;
    auto* second = FightArenaBuilder::spawnEnemy(gm(), "Grubber", 0, 12.0f);
    ASSERT_TRUE(second);
    // Cleared because the first kill left its experience here, which would otherwise look like a
    // payout for the second.
    GameSave::getExp = 0;
    second->hit(1 << 20);
    EXPECT_EQ(GameSave::getExp, 0);
    EXPECT_EQ(hub->playerData->totalKillMons, kills + 2);
}

TEST_F(EnemyFightTest, PayoutFollowsTheGameMode) {
    struct Case {
        int mode;
        bool expPowerUp;
        int minCoins, maxCoins;
        bool counts;
    };
    // Mode 0 is the only one that adds to the kill total, and mode 1 drops about ten times the
    // coins. Mode 2 appears twice to show that the power-up changes the experience but not the
    // coins.
    const Case cases[] = {
        {0, false, 2, 4, true},
        {1, false, 20, 29, false},
        {2, false, 2, 4, false},
        {2, true, 2, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        arena({.enemyX = 14.0f, .mode = c.mode});
        standingHero();
        GameConfig::survivalPowerUpExp = c.expPowerUp;
        GameSave::getExp = 0;
        const int kills = hub->playerData->totalKillMons;
        const int e = enemy().EXP;
        GameSave::heroOneHit = 0;
        enemy().hit(1 << 20);
        // The bonus is a tenth, truncated before it is added: 25 experience gives 25 + 2 = 27.
        const int expected = c.expPowerUp ? e + static_cast<int>(static_cast<float>(e) * 0.1f) : e;
        EXPECT_EQ(GameSave::getExp, expected);
        int shown = 0;
        // Counts only coins with this flag set, so other coin objects in the scene do not inflate
        // the number.
        for (auto* t : zb::Engine::current().scenes().findObjectsOfType<Coin>()) shown += t->cantGetCoin ? 1 : 0;
        EXPECT_GE(shown, c.minCoins);
        EXPECT_LE(shown, c.maxCoins);
        EXPECT_EQ(hub->playerData->totalKillMons, kills + (c.counts ? 1 : 0));
        startGame();  // a fresh game for the next mode
    }
}
