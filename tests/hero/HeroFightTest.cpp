/*
 * Plays the hero through the level controller's button handlers, one engine step at a time, and
 * checks the clips, positions, damage and stats that result. A test calls arena first to build the
 * level. Skills and profile numbers that feed the hero's start values are set before it, or
 * readHeroData is run again; live fields such as HP or defend are set after it. The presses
 * checked here act at once, while until, frames and seconds let time pass, so a check right after
 * a press sees its immediate effect.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "data/DataHolder.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "economy/SkillData.h"
#include "economy/SkillSave.h"
#include "enemies/FightFixture.h"
#include "hero/ButtonTimeCountDown.h"
#include "hero/HeroAnimationsControl.h"
#include "hero/PetAnimation.h"
#include "hero/UIHeroInfo.h"
#include "level/CameraFollow.h"
#include "platform/anim/SkeletonAnimation.h"

using namespace zbtest;

namespace {

class HeroFightTest : public FightTest {
protected:
    // Returns a reference into the skeleton, so a caller that must remember a clip across steps
    // copies it, as punch does by returning a string by value.
    const std::string& heroClip() { return hero().animations->skeleton()->currentAnimation(); }
    // Presses attack once the hero may act again; the clip it started.
    std::string punch() {
        // A negative result from until means the 120 steps ran out. EXPECT is used because ASSERT
        // can't return from a function that yields a value.
        EXPECT_GE(until([] { return Hero::heroCanAttack; }, 120), 0);
        // Down and up come without a step between them, so one call is one step of the chain; a
        // button left down would go on punching by itself.
        gm().attackDown();
        gm().attackUp();
        return heroClip();
    }
    // Call it before arena: the level start reads the skills into the hero's fields. An unknown
    // code ends only this helper, not the test that called it.
    void learn(const std::string& code, int level) {
        SkillSave* s = hub->skillData->getASkill(code);
        ASSERT_TRUE(s) << code;
        s->setCondition(SkillSave::kLearned, 1);
        s->level = level;
    }
};

}  // namespace

TEST_F(HeroFightTest, PunchChainRunsFiveStepsAndStartsOverAfterTheTimeOut) {
    arena({.enemyCode = ""});
    std::vector<std::string> chain;
    // Six presses for five steps: the sixth has to come out as punch1 again, which shows the wrap.
    for (int i = 0; i < 6; ++i) chain.push_back(punch());
    EXPECT_EQ(chain, (std::vector<std::string>{"punch1", "punch2", "punch1", "punch3", "punchCombo", "punch1"}));

    punch();  // punch2 next, if pressed in time
    ASSERT_GE(until([] { return Hero::heroCanAttack; }, 120), 0);
    seconds(2.1);
    EXPECT_EQ(punch(), "punch1") << "a press after the time-out starts the chain again";
}

TEST_F(HeroFightTest, HoldingAttackRunsTheChainByItself) {
    arena({.enemyCode = ""});
    gm().attackDown();
    // The press has already started punch1, so the loop has four more clips to find within its 240
    // steps. Neighbouring steps of the chain differ in name, so the clock running backwards can
    // only add an entry when a clip is restarted out of turn, and that breaks the comparison.
    std::vector<std::string> seen{heroClip()};
    double last = 0.0;
    for (int f = 0; f < 240 && seen.size() < 5; ++f) {
        engine->step();
        const double t = hero().animations->skeleton()->time();
        // A new clip, or the same one started again.
        if (heroClip() != seen.back() || t < last) seen.push_back(heroClip());
        last = t;
    }
    gm().attackUp();
    EXPECT_EQ(seen, (std::vector<std::string>{"punch1", "punch2", "punch1", "punch3", "punchCombo"}));
}

// The attack press itself clears jumping and starts the spin; no frame passes between the press
// and the checks.
TEST_F(HeroFightTest, AttackInTheAirIsOneSpinThatEndsTheJump) {
    arena({.enemyCode = ""});
    gm().jump();
    gm().jumpUp();
    EXPECT_TRUE(Hero::jumping);
    frames(10);
    gm().attackDown();
    gm().attackUp();
    EXPECT_EQ(heroClip(), "sortRotation");
    EXPECT_FALSE(Hero::jumping);
    gm().attackDown();
    gm().attackUp();
    EXPECT_EQ(heroClip(), "sortRotation");
    EXPECT_EQ(hero().animations->skeleton()->time(), 0.0) << "a second press does not restart the spin";
}

// The limit is applied when the dash starts: posDash is already the clamped target, and the time
// shrinks with the distance, here 0.12 s for 4 units. At 60 frames a second that is 7.2 frames, so
// the hero is still short of 26 after seven and exactly on it after the eighth.
TEST_F(HeroFightTest, DashStopsAtTheCameraLimitInProportionalTime) {
    // The camera's right limit is 20, so the hero may go to 26; from 22 the dash has 4 units left.
    arena({.enemyCode = "", .heroX = 22.0f});
    gm().skillSingle();
    EXPECT_FLOAT_EQ(hero().posDash.x, 26.0f);
    EXPECT_NEAR(hero().timeDashProcess, 0.12f, 1e-6f);
    frames(7);
    EXPECT_LT(hero().transform().position().x, 26.0f);
    frames(1);
    EXPECT_FLOAT_EQ(hero().transform().position().x, 26.0f);
}

TEST_F(HeroFightTest, TransformationRestoresEveryDamageAndTheDefence) {
    // Set before arena, so the values saved in start already include this boost. The
    // transformation has to return to them, not to the bare profile numbers.
    DataHolder::watchedVideoAddStat = true;
    arena({.enemyCode = ""});
    const int start[6] = {GameSave::damageAtt,   GameSave::damageSkill1, GameSave::damageSkill2,
                          GameSave::damageSkill3, GameSave::damageSkill4, hero().defend};
    EXPECT_EQ(hero().dameAttackNormal, start[0]);
    gm().awk();
    EXPECT_TRUE(hero().is_AWK_up);
    // Both boosts drop fractions: an attack of 101 gains 30 and becomes 131, a defence of 5 gains
    // 2 and becomes 7.
    EXPECT_EQ(GameSave::damageAtt, start[0] + static_cast<int>(static_cast<float>(start[0]) * 0.3f));
    EXPECT_EQ(hero().defend, start[5] + start[5] / 2);
    // Lead-in and boost end together at 15.7 s, so 15.6 s is just before the end and the further
    // 0.2 s just past it.
    seconds(15.6);
    EXPECT_TRUE(hero().is_AWK_up) << "the boost lasts 15 s after the 0.7 s lead-in";
    seconds(0.2);
    EXPECT_FALSE(hero().is_AWK_up);
    const int now[6] = {GameSave::damageAtt,   GameSave::damageSkill1, GameSave::damageSkill2,
                        GameSave::damageSkill3, GameSave::damageSkill4, hero().defend};
    // Exact equality matters. Dividing a boosted 131 by 1.3 would give 100 instead of 101, and the
    // loss would grow with each transformation.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(now[i], start[i]) << i;
}

TEST_F(HeroFightTest, SkillButtonRefusesDuringItsCooldownAndWhenDisabled) {
    arena({.enemyCode = ""});
    ButtonTimeCountDown& skill1 = *gm().btnTimeCountDowns[GameManager::kBtnSkill1];
    gm().skillUpgrade();
    ASSERT_EQ(heroClip(), "skill1");
    // Wait until the hero is free again, so that the second press can be refused only because of
    // the cooldown. The ratio check then makes sure the cooldown has outlasted the wait.
    ASSERT_GE(until([] { return Hero::heroCanAttack; }, 300), 0);
    ASSERT_GT(skill1.ratio, 0.0f);
    const float counted = skill1.timeCount;
    gm().skillUpgrade();
    EXPECT_NE(heroClip(), "skill1");
    EXPECT_EQ(skill1.timeCount, counted) << "the refused press keeps the cooldown running";

    ButtonTimeCountDown& skill2 = *gm().btnTimeCountDowns[GameManager::kBtnSkill2];
    // Skill 2 has not been pressed yet, so no cooldown of its own can explain the refusal;
    // isActive alone does.
    skill2.isActive = false;
    gm().skillZephorb(GameManager::kBtnSkill2);
    EXPECT_NE(heroClip(), "skill3");
    EXPECT_EQ(skill2.ratio, 0.0f);
}

TEST_F(HeroFightTest, PetHitsAStandingEnemyOncePerPass) {
    arena({.heroX = 4.0f, .enemyX = 12.0f});
    Enemies& target = enemy();
    target.speed = 0.0f;  // it stays where the pet sweeps over it
    // Large HP on both sides keeps either from dying during the ten seconds of passes, which would
    // cut the count short.
    target.HP = target.HP_before = 1 << 20;
    hero().HP = hero().HpBefore = 1 << 29;
    UIHeroInfo& hud = *arena_.hud;
    // The combo counter serves as the hit counter: it goes up by one for each blow that lands, so
    // a pet that struck on several frames of one pass would show here.
    hud.count = 0;
    gm().callPetSupport();
    ASSERT_TRUE(gm().petCarrier->activeSelf());
    const int flyIn = until([&] { return arena_.pet->boxFake->activeSelf(); }, 200);
    // Strictly above zero: the damage box must be off when the pet is called and switch on only
    // after some frames of flight.
    ASSERT_GT(flyIn, 0);
    EXPECT_EQ(hud.count, 0) << "no damage during the fly-in";
    seconds(5.1);
    EXPECT_EQ(hud.count, 1) << "the leftward pass";
    seconds(5.2);
    EXPECT_EQ(hud.count, 2) << "the rightward pass";
    EXPECT_FALSE(gm().petCarrier->activeSelf());
}

// With the skill not learned the call does nothing at all: the carrier is never switched on.
TEST_F(HeroFightTest, PetNeedsItsSkill) {
    arena({.enemyCode = "", .allSkills = false});
    gm().callPetSupport();
    EXPECT_FALSE(gm().petCarrier->activeSelf());
}

// The rule under test: a critical multiplies the hit by 1.5 and drops the fraction, then defence
// is subtracted, and the result is never below 1. Chances of 0 and 100 take the luck out of the
// critical roll.
TEST_F(HeroFightTest, HeroDamageRulesAndDeathAtZero) {
    arena({.enemyCode = ""});
    struct Case {
        int damage, defend, oneHitChance, expected;
    };
    const Case cases[] = {
        {100, 20, 0, 80},
        {20, 20, 0, 1},    // defence equal to the hit still costs one
        {7, 2, 100, 8},    // critical: trunc(10.5) - 2
        {11, 3, 100, 13},  // trunc(16.5) - 3
        {10, 14, 100, 1},  // 15 - 14
        {10, 30, 100, 1},
    };
    for (const Case& c : cases) {
        // HP is refilled for every case, so each subtraction is checked on its own and no case can
        // kill the hero.
        hero().HP = 1000;
        hero().defend = c.defend;
        GameSave::heroGetOneHit = c.oneHitChance;
        hero().hit(c.damage);
        EXPECT_EQ(hero().damageHit, c.expected) << c.damage << " vs " << c.defend;
        EXPECT_EQ(hero().HP, 1000 - c.expected);
    }
    GameSave::heroGetOneHit = 0;
    hero().defend = 0;
    hero().HP = 10;
    hero().hit(10);
    EXPECT_TRUE(hero().isDie) << "the hero falls at exactly zero";
    EXPECT_TRUE(GameSave::endGame);
    EXPECT_EQ(heroClip(), "dead");
}

TEST_F(HeroFightTest, PushBackIsIgnoredInTheAirAndFarFromTheCamera) {
    arena({.enemyCode = ""});
    const float x0 = hero().transform().position().x;
    gm().jump();
    gm().jumpUp();
    // The argument is the point the push comes from, not the distance: the hero is moved away from
    // it. In the air the call leaves no trace, even after landing.
    hero().superHit(x0 - 1.0f);
    frames(15);
    EXPECT_FLOAT_EQ(hero().transform().position().x, x0);
    ASSERT_GE(until([] { return !Hero::jumping; }, 120), 0);
    hero().superHit(x0 - 1.0f);
    EXPECT_FALSE(arena_.camera->isMove);
    frames(15);
    // Pushed from one unit to the left, the hero ends half a unit to the right, and the camera
    // does not start moving.
    EXPECT_FLOAT_EQ(hero().transform().position().x, x0 + 0.5f);
}

TEST_F(HeroFightTest, RegenerationStopsAtTheLevelStartHp) {
    learn("RESTORE-HP", 3);
    arena({.enemyCode = ""});
    const int per = hub->skillData->getEffectASkill("RESTORE-HP");
    ASSERT_GT(per, 0);
    EXPECT_EQ(hero().numHpRestore, per);
    // One point more than a single tick can heal, so the second tick meets the cap. With 5 per
    // tick and a start of 100, HP goes 94, 99, 100 instead of 104, and then stays at 100.
    hero().HP = hero().HpBefore - per - 1;
    // The extra 0.05 s puts this and the later checks just after a five-second tick rather than
    // right on it.
    seconds(5.05);
    EXPECT_EQ(hero().HP, hero().HpBefore - 1);
    seconds(5.0);
    EXPECT_EQ(hero().HP, hero().HpBefore);
    seconds(5.0);
    EXPECT_EQ(hero().HP, hero().HpBefore);
    hero().tutorialDone = false;  // as the level hands it in the first-play fight
    hero().HP = 10;
    seconds(5.0);
    EXPECT_EQ(hero().HP, 10) << "nothing during the first-play fight";
}

TEST_F(HeroFightTest, LevelStartValuesFromTheProfileAndBoosts) {
    learn("ADD-SPEED", 5);
    const int effect = hub->skillData->getEffectASkill("ADD-SPEED");
    arena({.enemyCode = ""});
    // Whole-number arithmetic: an effect of 25 percent adds 2 to the base speed of 10, not 2.5.
    EXPECT_EQ(hero().speed, static_cast<float>(10 + effect * 10 / 100));
    EXPECT_EQ(hero().HP, hub->playerData->hp);
    EXPECT_EQ(hero().defend, hub->playerData->def);
    EXPECT_EQ(hero().HpDyingOut, static_cast<int>(static_cast<float>(hero().HP) * 0.15f));
    EXPECT_EQ(arena_.hud->HP, hero().HP);
}

// The level hands the hero what its mode allows: bought power-ups count in survival only, and only
// a story level can open with the first-play fight that makes the hero unhurtable.
TEST_F(HeroFightTest, TheModeDecidesThePowerUpsAndTheFirstPlayGuardAtTheStart) {
    struct Case {
        int mode;
        bool powerUps;
        bool firstPlay;
    };
    for (const Case c : {Case{0, false, true}, Case{1, false, false}, Case{2, true, false}}) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        arena({.enemyCode = "", .mode = c.mode});
        // 1 marks the first-play fight as done, which keeps its fixed HP and defence out of the
        // power-up comparison.
        GameSave::setPrefsInt("theFirstGamePlay", 1);
        GameConfig::survivalPowerUpAttack = GameConfig::survivalPowerUpDefense = GameConfig::survivalPowerUpHp = false;
        hero().readHeroData();
        const int hp = hero().HP, def = hero().defend, att = GameSave::damageAtt;
        GameConfig::survivalPowerUpAttack = GameConfig::survivalPowerUpDefense = GameConfig::survivalPowerUpHp = true;
        // Each read starts again from the profile, so the second result is the first plus a tenth
        // with the fraction dropped, 155 becoming 170, and nothing piles up.
        hero().readHeroData();
        EXPECT_EQ(hero().HP, c.powerUps ? hp + hp / 10 : hp);
        EXPECT_EQ(hero().defend, c.powerUps ? def + def / 10 : def);
        EXPECT_EQ(GameSave::damageAtt, c.powerUps ? att + att / 10 : att);
        // These flags are static and outlive the arena, so they are cleared before the first-play
        // check and the next mode.
        GameConfig::survivalPowerUpAttack = GameConfig::survivalPowerUpDefense = GameConfig::survivalPowerUpHp = false;

        GameSave::setPrefsInt("theFirstGamePlay", 0);
        hero().readHeroData();
        EXPECT_EQ(hero().HP == 999999, c.firstPlay);
    }
}

TEST_F(HeroFightTest, FirstStoryPlayMakesTheHeroUnhurtable) {
    arena({.enemyCode = ""});
    GameSave::setPrefsInt("theFirstGamePlay", 0);
    hero().readHeroData();
    EXPECT_EQ(hero().HP, 999999);
    EXPECT_EQ(hero().defend, 99999);
    // 15 percent of 999999 is 149999.85, cut to a whole number.
    EXPECT_EQ(hero().HpDyingOut, 149999);
}

TEST_F(HeroFightTest, AHeroGrownPastItsTuningHitsAndIsHitAtTheLimit) {
    DataHolder::watchedVideoAddStat = true;  // every boost on top of a value already at the limit
    // At this value any unchecked addition would overflow a signed int, which is undefined
    // behaviour in C++; each boost has to stop at INT_MAX instead.
    hub->playerData->atk = INT_MAX;
    hub->playerData->def = INT_MAX;
    arena({.enemyCode = ""});
    for (int damage : {GameSave::damageAtt, GameSave::damageSkill1, GameSave::damageSkill2,
                       GameSave::damageSkill3, GameSave::damageSkill4, hero().damage, hero().defend}) {
        EXPECT_EQ(damage, INT_MAX);
    }
    gm().awk();
    EXPECT_EQ(GameSave::damageAtt, INT_MAX);
    EXPECT_EQ(hero().defend, INT_MAX);

    // A hit from an enemy of a huge level: the critical 1.5 stops at the limit before the defence.
    hero().defend = 10;
    hero().HP = INT_MAX;
    GameSave::heroGetOneHit = 100;
    hero().hit(INT_MAX);
    // The order shows in the result: were defence taken off before the limit, the damage would
    // still be INT_MAX and the hero would be dead instead of left with 10 HP.
    EXPECT_EQ(hero().damageHit, INT_MAX - 10);
    EXPECT_EQ(hero().HP, 10);
    EXPECT_FALSE(hero().isDie);
}
