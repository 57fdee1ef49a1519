/*
 * Sends player commands to the game manager, by direct call or through the keyboard, and checks
 * what reaches the hero, the pet, the camera and the buttons. Effects that need time are observed
 * by stepping frames, at 60 per second.
 */
#include <gtest/gtest.h>

#include "enemies/FightFixture.h"
#include "hero/ButtonTimeCountDown.h"
#include "hero/HeroAnimationsControl.h"
#include "level/CameraFollow.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/StateAnimator.h"
#include "platform/core/Input.h"

using namespace zbtest;

namespace {
class FightCommandsTest : public FightTest {
protected:
    const std::string& heroClip() { return hero().animations->skeleton()->currentAnimation(); }
};
}  // namespace

TEST_F(FightCommandsTest, MovesReachTheHeroOncePerDirection) {
    arena({.enemyCode = ""});
    gm().moveLeft();
    EXPECT_EQ(hero().arrow, -1);
    EXPECT_EQ(heroClip(), "move");
    frames(5);
    // No frame passes between this reading and the second call, so any difference in clip time
    // would mean that the walk had been restarted.
    const double walked = hero().animations->skeleton()->time();
    gm().moveLeft();  // already going left: the walk is not restarted
    EXPECT_EQ(hero().animations->skeleton()->time(), walked);
    EXPECT_EQ(gm().joytickArrow, -1);
    const float x = hero().transform().position().x;
    frames(30);
    // Thirty frames are half a second, so the hero has moved left by half its speed.
    EXPECT_NEAR(hero().transform().position().x, x - hero().speed * 0.5f, 1e-3f);
    gm().idle();
    EXPECT_EQ(hero().arrow, 0);
    EXPECT_EQ(heroClip(), "idle");
}

TEST_F(FightCommandsTest, ReleasesClearTheirLatchesEvenWhenBlocked) {
    arena({.enemyCode = ""});
    gm().jump();
    gm().attackDown();
    // The pause comes after both presses, so the releases have latches to clear while commands are
    // blocked.
    GameSave::gamePasue = true;
    gm().jumpUp();
    gm().attackUp();
    EXPECT_FALSE(Hero::jumpLoop);
    EXPECT_FALSE(Hero::is_loopCombo);
    gm().moveRight();
    // The stick's direction is still recorded during the pause; only the hero ignores it.
    EXPECT_EQ(gm().joytickArrow, 1);
    EXPECT_NE(hero().arrow, 1) << "a paused game moves no one";
}

TEST_F(FightCommandsTest, PetSkipsTheHeroCheckAndTransformationSkipsTheEnableFlag) {
    arena({.enemyCode = ""});
    gm().attackDown();  // the hero is busy punching
    gm().attackUp();
    // The punch goes on after the button is released. Both checks below need the hero to be busy,
    // so this has to hold first.
    ASSERT_FALSE(hero().checkAction());
    gm().callPetSupport();
    EXPECT_TRUE(gm().petCarrier->activeSelf());
    EXPECT_FLOAT_EQ(gm().petCarrier->transform().localPosition.x, hero().transform().position().x - 10.0f);

    gm().awk();
    EXPECT_FALSE(hero().is_AWK_up) << "the transformation waits for the hero";
    // Waits up to two seconds for the punch to finish.
    ASSERT_GE(until([] { return Hero::heroCanAttack; }, 120), 0);
    // Switches the button's own flag off, to show that the transformation starts without it.
    gm().btnTimeCountDowns[GameManager::kBtnAwk]->isActive = false;
    gm().awk();
    EXPECT_TRUE(hero().is_AWK_up);
}

TEST_F(FightCommandsTest, SkillsShakeTheCameraAfterTheirDelay) {
    arena({.enemyCode = ""});
    auto* shakes = gm().camAnimator.get();
    gm().skillZephorb(GameManager::kBtnSkill4);
    // The shake has to begin between 1.15 and 1.25 seconds after the skill: not yet here, but
    // running 0.1 seconds later.
    seconds(1.15);
    EXPECT_NE(shakes->state(), "cameraVibrate4");
    seconds(0.1);
    EXPECT_EQ(shakes->state(), "cameraVibrate4");
}

TEST_F(FightCommandsTest, KeyboardDrivesTheSameCommands) {
    arena({.enemyCode = ""});
    auto& input = engine->input();
    input.press(zb::Key::Right);
    // A key press takes effect only when the engine steps, so every press and release is followed
    // by one.
    engine->step();
    EXPECT_EQ(hero().arrow, 1);
    input.release(zb::Key::Right);
    engine->step();
    EXPECT_EQ(hero().arrow, 0);
    input.press(zb::Key::V);
    engine->step();
    EXPECT_TRUE(Hero::is_loopCombo);
    EXPECT_EQ(heroClip(), "punch1");
    input.release(zb::Key::V);
    engine->step();
    EXPECT_FALSE(Hero::is_loopCombo);
}

TEST_F(FightCommandsTest, CameraJumpsToARaisedLeftLimit) {
    arena({.enemyCode = "", .heroX = 25.0f});
    CameraFollow& cam = *arena_.camera;
    cam.zoneRight = 42.5f;
    cam.transform().localPosition = {25.0f, 2.0f, -10.0f};
    // The camera stands at 25, left of the new limit. A single step must put it exactly at 30,
    // without gliding there.
    cam.zoneLeft = 30.0f;
    engine->step();
    EXPECT_FLOAT_EQ(cam.transform().position().x, 30.0f);
}
