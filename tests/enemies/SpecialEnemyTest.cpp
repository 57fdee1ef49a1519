#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/EnemiesAnimation.h"
#include "enemies/FightFixture.h"
#include "enemies/VraskOverride.h"
#include "enemies/VraskSkill.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/MeshRenderer.h"

namespace {

constexpr int kSturdy = 1'000'000;  // enough HP that no fight here ends the level

class SpecialEnemyTest : public zbtest::FightTest {
protected:
    std::string clip() { return enemy()._animations->skeleton()->currentAnimation(); }
    bool facesRight() { return Person::isTurned(enemy().visual()); }
    bool swinging() {
        const std::string c = clip();
        return c == "attack" || c == "skill";
    }

    // The thrower's shot holder and the shot in it, once the arena holds a Vrask.
    zb::GameObject& shotHolder() { return *dynamic_cast<VraskOverride&>(enemy()).objSkill; }
    VraskSkill& shot() { return *shotHolder().getComponentInChildren<VraskSkill>(true); }
};

}  // namespace

TEST_F(SpecialEnemyTest, MirelurkFollowsFourAttacksWithASpecialThenEveryThree) {
    arena({.enemyCode = "Mirelurk", .enemyX = 8});
    hero().HP = kSturdy;
    std::vector<std::string> moves;
    std::string last = clip();
    int hpAtSpecial = 0;
    int specialsThatHurt = 0;
    until(
        [&] {
            const std::string now = clip();
            if (now != last && (now == "attack" || now == "skill")) {
                moves.push_back(now);
                hpAtSpecial = hero().HP;
            }
            // The attack box is shut by the time the special starts: only its own box can hurt here.
            if (now == "skill" && last == "skill" && hero().HP < hpAtSpecial) {
                ++specialsThatHurt;
                hpAtSpecial = hero().HP;
            }
            last = now;
            return moves.size() >= 9 && now != "skill";
        },
        60 * 30);
    const std::vector<std::string> expected = {"attack", "attack", "attack", "attack", "skill",
                                               "attack", "attack", "attack", "skill"};
    EXPECT_EQ(moves, expected);
    EXPECT_EQ(specialsThatHurt, 2);
}

TEST_F(SpecialEnemyTest, GrianDrawsInFrontOnlyWhileItSwings) {
    arena({.enemyCode = "Grian", .enemyX = 8});
    hero().HP = kSturdy;
    const zb::MeshRenderer& mesh = *enemy().meshRenderer;

    ASSERT_GE(until([&] { return clip() == "attack"; }), 0);
    EXPECT_EQ(mesh.sortingOrder, 20);
    ASSERT_GE(until([&] { return clip() == "idle"; }), 0);
    EXPECT_EQ(mesh.sortingOrder, -100);

    // A blow taken mid-swing sends it back behind at once.
    ASSERT_GE(until([&] { return clip() == "attack"; }), 0);
    EXPECT_EQ(mesh.sortingOrder, 20);
    enemy().hit(1);
    EXPECT_EQ(mesh.sortingOrder, -100);
}

TEST_F(SpecialEnemyTest, BruzanKeepsSwingingTheWayItFacedWhenTheHeroSlipsBehind) {
    arena({.enemyCode = "Bruzan", .enemyX = 8});
    hero().HP = kSturdy;
    ASSERT_GE(until([&] { return swinging(); }), 0);
    ASSERT_FALSE(facesRight()) << "the hero came from the left";

    // Round to its back, still well inside its band, so it stays put and swings on.
    hero().transform().localPosition.x = enemy().transform().position().x + 1.7f;
    int attacks = 1;
    bool wasSwinging = true;
    const int taken = until(
        [&] {
            EXPECT_FALSE(facesRight()) << "attack " << attacks;
            const bool now = swinging();
            if (now && !wasSwinging) ++attacks;
            wasSwinging = now;
            return attacks == 2 && !now;
        },
        60 * 8);
    EXPECT_GE(taken, 0) << "no second attack";
}

TEST_F(SpecialEnemyTest, VraskShotCannotHurtWhileItHangsThenHitsTheHeroStandingInIt) {
    arena({.enemyCode = "Vrask", .enemyX = 8});
    ASSERT_GE(until([&] { return shotHolder().activeSelf(); }), 0);
    freezeEnemy();
    // The hero walks right into the hanging shot.
    hero().transform().localPosition = {shot().transform().position().x, 0.0f, 0.0f};
    const int hp = hero().HP;

    // Standing in it all along, the hero is hurt only when the shot is aimed and switches on.
    EXPECT_NEAR(until([&] { return hero().HP < hp; }, 120), 90, 2);
    EXPECT_FALSE(shot().obj->activeSelf());
    EXPECT_TRUE(shot().impact->activeSelf());
    EXPECT_FALSE(shot().isMove);

    const int shown = until([&] { return !shotHolder().activeSelf(); }, 120);
    EXPECT_NEAR(shown, 60, 2);
}

TEST_F(SpecialEnemyTest, VraskShotKeepsItsAimAndBurstsOnTheGroundWhenTheHeroSteppedAway) {
    arena({.enemyCode = "Vrask", .enemyX = 8});
    ASSERT_GE(until([&] { return shotHolder().activeSelf(); }), 0);
    freezeEnemy();
    const zb::Vec3 hand = shot().transform().position();
    ASSERT_GE(until([&] { return shot().isMove; }, 120), 0);
    EXPECT_LT(shot().vecMove.x, 0.0f) << "aimed back at the hero, on the left";

    // Off the line, behind the thrower: the shot flies on where it was aimed.
    hero().transform().localPosition = {hand.x + 6.0f, 0.0f, 0.0f};
    const int hp = hero().HP;
    const int flight = until([&] { return shot().impact->activeSelf(); }, 120);
    ASSERT_GE(flight, 0) << "never burst";
    EXPECT_EQ(hero().HP, hp);
    EXPECT_LT(shot().transform().position().y, 0.5f) << "burst in the air";
    EXPECT_LT(shot().transform().position().x, hand.x);
    const zb::Vec3 burst = shot().transform().position();
    frames(10);
    EXPECT_EQ(shot().transform().position(), burst) << "a burst shot stays where it burst";
}

namespace {
class SpecialEnemyHurtsTest : public zbtest::FightTest, public ::testing::WithParamInterface<const char*> {};
}  // namespace

// Whatever lands the blow (attack box, special box or shot), a hero that just stands there is hurt.
TEST_P(SpecialEnemyHurtsTest, AHeroStandingItsGround) {
    arena({.enemyCode = GetParam(), .enemyX = 10});
    ASSERT_TRUE(arena_.enemy);
    hero().HP = kSturdy;
    EXPECT_GE(until([&] { return hero().HP < kSturdy; }, 60 * 10), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialEnemyHurtsTest,
                         ::testing::Values("Mirelurk", "Grian", "Bruzan", "Vrask", "ShieldMan"));
