/*
 * Stages fights against five bosses and checks which move each one picks, when it picks it, how
 * far it travels and what it costs the hero. A test first builds its arena with bossArena, which
 * turns the hero into a motionless target, then either calls a boss action directly or steps
 * frames until a flag or clip shows the decision. The outcome is read from the current clip, the
 * two x positions and the boss's own counters. Bosses start to the right of the hero, so an
 * approach lowers x.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/ChaosBoss.h"
#include "enemies/EnemiesAnimation.h"
#include "enemies/FightFixture.h"
#include "enemies/ShieldManBoss.h"
#include "enemies/SpearKnight.h"
#include "enemies/Thudrin.h"
#include "enemies/Vorzag.h"
#include "level/CameraFollow.h"
#include "platform/anim/SkeletonAnimation.h"

using namespace zbtest;

namespace {

class BossTest : public FightTest {
protected:
    // A boss arena where the hero only stands there and takes it.
    template <class Boss>
    Boss& bossArena(const char* code, float bossX) {
        arena({.enemyCode = code, .heroX = 4.0f, .enemyX = bossX});
        hero().setEnabled(false);
        hero().HP = hero().HpBefore = 10'000'000;
        auto* boss = dynamic_cast<Boss*>(&enemy());
        EXPECT_TRUE(boss) << code << " is not built with its own behaviour";
        return *boss;
    }
    const std::string& bossClip() { return enemy()._animations->skeleton()->currentAnimation(); }
    float bossX() { return enemy().transform().position().x; }
    float heroAt() { return hero().transform().position().x; }
    // Writes the local position while bossX() and heroAt() read the world one, so the distances
    // set up here hold only as long as the parent adds no offset.
    void putHero(float x) { hero().transform().localPosition.x = x; }
    void putBoss(float x) { enemy().transform().localPosition.x = x; }
};

}  // namespace

TEST_F(BossTest, ShieldManBossChargesOnEverySixthTurnThenEveryFifth) {
    auto& boss = bossArena<ShieldManBoss>("ShieldManBoss", 16.0f);
    freezeEnemy();
    std::vector<std::string> turns;
    for (int turn = 1; turn <= 11; ++turn) {
        // Taken afresh each turn, because a charge leaves the boss standing somewhere else.
        const float x0 = bossX();
        boss.attack();
        turns.push_back(bossClip());
        seconds(1.2);
        if (turns.back() == "skill") {
            EXPECT_NEAR(bossX(), x0 - ShieldManBoss::kChargeDistance, 1e-3f)
                << "turn " << turn << ": the charge runs its full way toward the hero";
        } else {
            EXPECT_FLOAT_EQ(bossX(), x0) << "turn " << turn;
        }
    }
    const std::string n = "attack", c = "skill";
    // Charges fall on turns 6 and 11: five plain attacks come before the first, but only four
    // between the first and the second.
    EXPECT_EQ(turns, (std::vector<std::string>{n, n, n, n, n, c, n, n, n, n, c}));
}

TEST_F(BossTest, ShieldChargeHitsForAThirdOfTheBlowAndShovesTheHero) {
    auto& boss = bossArena<ShieldManBoss>("ShieldManBoss", 7.0f);
    freezeEnemy();
    // 5 / 3 truncates to 1 in integer arithmetic, and with a defence of 0 that single point is the
    // whole loss.
    boss.damage = 5;
    hero().defend = 0;
    GameSave::heroGetOneHit = 0;
    const int hp = hero().HP;
    const float heroX0 = heroAt();

    boss.skill();
    seconds(0.7);  // the charge has run past the hero
    EXPECT_LT(bossX(), heroX0) << "the charge goes through the hero";
    EXPECT_EQ(hp - hero().HP, 1) << "5 / 3, before the hero's defence";
    EXPECT_NEAR(heroAt(), heroX0 - 0.5f, 0.05f) << "shoved the way the charge runs";
    EXPECT_FALSE(boss.boxSkill->activeSelf()) << "the shield box only shows during the run";
}

TEST_F(BossTest, VorzagLeapsTheMomentTheHeroStepsAwayOnceItsLeapIsReady) {
    auto& boss = bossArena<Vorzag>("Vorzag", 9.0f);
    // Steps the hero out of reach once the boss is free to act; what the boss does next.
    float x0 = 0.0f;
    const auto stepAway = [&] {
        // until() gives the number of frames it waited, or a negative value when the limit ran
        // out, so this allows 180 frames, or 3 s at 60 frames per second.
        EXPECT_GE(until([&] { return boss.isCheckState; }, 180), 0);
        EXPECT_NE(bossClip(), "skill") << "no leap while the hero stays in reach";
        x0 = bossX();
        // Measured from the boss, not from the hero's old place, so both calls open the same gap
        // of 8 units wherever the fight has drifted.
        putHero(x0 - 8.0f);
        frames(1);
        return bossClip();
    };

    seconds(5.0);
    EXPECT_EQ(stepAway(), "move") << "5 s in, the leap is not ready: it walks after the hero";
    EXPECT_EQ(boss.stateAnim, Enemies::kStateWalking);

    // It catches up and fights on; 15 s after it came in, the leap is ready.
    seconds(11.0 - 5.0 / 60.0);
    // The two waits add up to about 16 s. This checks the boss's own counter before relying on
    // that sum, as otherwise a walk below could just mean the leap was still charging.
    ASSERT_GT(boss.countSkill, boss.timeSkill);
    EXPECT_EQ(stepAway(), "skill");
    EXPECT_EQ(boss.stateAnim, Enemies::kStateSpecial);
    EXPECT_FLOAT_EQ(bossX(), x0) << "it leaps from where it stood, without a step first";
    EXPECT_LT(boss.countSkill, 0.1f) << "the leap recharges from now";
    EXPECT_EQ(boss.damage, static_cast<int>(static_cast<float>(boss.damageBefore) * 0.8f));
}

TEST_F(BossTest, ThudrinThrowsItsCircleOnlyWithinEightUnitsButLeapsFromAnyDistance) {
    struct Case {
        float distance;
        float circleReady, explosiveReady;  // seconds charged
        const char* clip;
    };
    // The rows pin both sides of each limit: 7.9 units throws the circle and 8.0 walks, 16 s of
    // charge is enough and 14 s is not. Where both specials are charged, at 5 units, the leap wins
    // over the circle.
    const std::vector<Case> cases = {
        {6.0f, 16.0f, 0.0f, "skill3"},  {7.9f, 16.0f, 0.0f, "skill3"}, {8.0f, 16.0f, 0.0f, "move"},
        {12.0f, 16.0f, 0.0f, "move"},   {5.0f, 14.0f, 0.0f, "move"},   {5.0f, 16.0f, 21.0f, "skill2"},
        {12.0f, 0.0f, 21.0f, "skill2"}, {17.0f, 16.0f, 21.0f, "skill2"},
    };
    auto& boss = bossArena<Thudrin>("Thudrin", 12.0f);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.distance << " units, circle " << c.circleReady << " s, leap "
                                        << c.explosiveReady << " s");
        // The boss is placed anew for each row because a leap in an earlier row leaves it on top
        // of the hero.
        putBoss(heroAt() + c.distance);
        boss.countSkillCircle = c.circleReady;
        boss.countSkillExplosive = c.explosiveReady;
        // Free again after the last case's special.
        boss.isCheckState = true;
        boss.stateAnim = Enemies::kStateSpecial;
        frames(1);
        EXPECT_EQ(bossClip(), c.clip);
        // The clip is a C string, so it is wrapped to compare the text and not the pointers.
        if (std::string(c.clip) == "skill2") {
            EXPECT_FLOAT_EQ(bossX(), heroAt()) << "lands on the hero";
            EXPECT_EQ(boss.damage, 2 * boss.damageBefore);
        }
        if (std::string(c.clip) == "skill3") {
            // The circle bursts 0.8 s in and lasts 0.6 s.
            const int shown = until([&] { return boss.boxSkillCircle->activeSelf(); }, 120);
            // At 60 frames per second 0.8 s is 48 frames and 0.6 s is 36, each with two frames of
            // slack.
            EXPECT_NEAR(shown, 48, 2);
            EXPECT_NEAR(until([&] { return !boss.boxSkillCircle->activeSelf(); }, 120), 36, 2);
        }
    }
}

TEST_F(BossTest, ChaosBossStaggeredOutsideItsBandHoldsItsGroundUntilTheHeroMoves) {
    auto& boss = bossArena<ChaosBoss>("ChaosBoss", 9.0f);
    ASSERT_GE(until([&] { return boss.isCheckState; }, 120), 0);
    // Overwrites the boss's random draw, so the outcome does not depend on luck.
    boss.rdSkill = 1;  // it chose to walk in on this approach
    boss.hit(1);
    ASSERT_EQ(boss.stateAnim, Enemies::kStateWasHit);
    ASSERT_GE(until([&] { return boss.isCheckState; }, 60), 0) << "the stagger ends";
    const float x0 = bossX();
    seconds(3.0);
    EXPECT_FLOAT_EQ(bossX(), x0);
    EXPECT_EQ(bossClip(), "idle") << "neither an attack nor its skill from there";

    // Only the hero moves here. The walk that follows therefore comes from the new distance and
    // not from the time spent idling.
    putHero(x0 - 7.5f);  // out of its decision range: it walks in again
    frames(2);
    EXPECT_LT(bossX(), x0);
    EXPECT_EQ(bossClip(), "move");
}

// Same stagger as in the test before, but with the camera zone ending at the hero. That one
// difference turns holding ground into walking back in.
TEST_F(BossTest, ChaosBossThrownBeyondTheHerosReachWalksBackIn) {
    auto& boss = bossArena<ChaosBoss>("ChaosBoss", 9.0f);
    // The hero stands at the right end of this stretch of the arena and cannot follow.
    arena_.camera->zoneRight = heroAt() - Hero::distanceWithCam;
    ASSERT_GE(until([&] { return boss.isCheckState; }, 120), 0);
    boss.rdSkill = 1;
    boss.hit(1);
    ASSERT_GE(until([&] { return boss.isCheckState; }, 60), 0) << "the stagger ends";
    const float x0 = bossX();
    // Together these two checks place the boss between the end of its band and its decision range.
    // Beyond that range it would walk in anyway, and the test would prove nothing about the
    // confined hero.
    ASSERT_GT(x0 - heroAt(), boss.distanceMaxProcess) << "out of its band";
    ASSERT_LT(x0 - heroAt(), ChaosBoss::kDecisionRange);
    frames(2);
    EXPECT_LT(bossX(), x0) << "it does not wait for a hero who cannot come";
    EXPECT_GE(until([&] { return bossClip() == "attack" || bossClip() == "skill"; }, 60 * 5), 0)
        << "it reaches its band and fights";
}

TEST_F(BossTest, SpearKnightSpinsThroughTheHeroAndTurnsRoundAfterASecond) {
    auto& knight = bossArena<SpearKnight>("SpearKnight", 12.0f);
    // The spin is one of several random draws, so the test waits up to 30 s for it. Position and
    // HP are read only afterwards, which keeps damage from earlier attacks out of the comparison
    // at the end.
    ASSERT_GE(until([&] { return knight.rdA == 1 && bossClip() == "skill"; }, 60 * 30), 0) << "no spin drawn";
    const float heroX0 = heroAt();
    const int hp = hero().HP;
    ASSERT_GT(bossX(), heroX0);
    ASSERT_FALSE(Enemies::isTurned(knight.visual())) << "faces the hero on its left";

    const int turned = until([&] { return knight.isCheckState; }, 120);
    // The spin is expected to take one second, 60 frames, before the knight is free to act again.
    EXPECT_NEAR(turned, 60, 2);
    EXPECT_NEAR(bossX(), heroX0 - SpearKnight::kSpinOvershoot, 0.05f) << "ends past the hero";
    EXPECT_TRUE(Enemies::isTurned(knight.visual())) << "turned back toward the hero";
    EXPECT_LT(hero().HP, hp) << "the spin box caught the hero on the way";
}
