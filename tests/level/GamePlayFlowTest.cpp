/*
 * Drives the level scene from loading to combat, by stepping the engine frame by frame and reading
 * the controller's public state after each phase. The fixture writes the mode, map and level into
 * static selections, loads the scene and keeps the controller it finds there. One test follows a
 * story level through its intro, the walk into the start box and the first kills. The others check
 * how a wave is split into pacing counters and how a boss battle places its wave. The selections
 * are shared statics, so they have to be written before the scene loads.
 */
#include <gtest/gtest.h>

#include "data/DataHolder.h"
#include "data/GameConfig.h"
#include "data/GameSave.h"
#include "data/HubFixture.h"
#include "enemies/Enemies.h"
#include "hero/Hero.h"
#include "level/CameraFollow.h"
#include "level/GameManager.h"
#include "level/LevelData.h"
#include "level/Timer.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"

using namespace zbtest;

namespace {

// The real level scene, loaded as the menus load it, on a fixed seed.
class GamePlayFlowTest : public HubTest {
protected:
    void play(int mode, int map, int level) {
        engine->random().setSeed(99);
        GameSave::setPrefsInt("theFirstGamePlay", 1);
        GameConfig::numModeGame = static_cast<std::uint8_t>(mode);
        DataHolder::selectedMap = map;
        DataHolder::selectedlevel = level;
        registerGameScenes(engine->scenes());
        auto load = engine->scenes().loadSceneAsync("GamePlay");
        ASSERT_TRUE(load);
        // The load is asynchronous and advances with the frames, so it gets at most 20 of them.
        // The asserts after it stop a test that would otherwise run without a scene.
        for (int i = 0; i < 20 && !load->isDone; ++i) engine->step();
        ASSERT_TRUE(load->isDone);
        gm = engine->scenes().findObjectOfType<GameManager>();
        ASSERT_TRUE(gm);
        engine->step();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->step();
    }
    // Game seconds become frames at 60 a second, stretched by slow motion: 3 s at a scale of 0.5
    // take 360 frames. The floor of 0.01 keeps a paused clock from dividing by zero.
    void seconds(double s) { frames(static_cast<int>(s * 60.0 / std::max(0.01f, zb::Time::timeScale()))); }
    GameManager* gm = nullptr;
};

}  // namespace

TEST_F(GamePlayFlowTest, StoryLevelOpensWithTheIntroThenTheFirstWaveAtTheStartBox) {
    for (auto& l : hub->levelDatas) {
        if (l->code == "1-1") l->turn1 = {"Grubber", "3", "1"};
    }
    play(0, 1, 1);
    EXPECT_EQ(GameSave::levelName, "1-1");
    ASSERT_FALSE(gm->enemiesTurn1.empty());
    EXPECT_TRUE(GameSave::gamePasue) << "paused through the intro";
    seconds(1.7);
    EXPECT_FALSE(GameSave::gamePasue);
    EXPECT_TRUE(gm->hand->activeSelf());
    ASSERT_TRUE(Timer::ins);
    EXPECT_TRUE(Timer::ins->running());
    seconds(1.05);
    EXPECT_EQ(Timer::ins->txtTime->text(), "2: 59");

    // The hero walks right into the start box.
    gm->moveRight();
    // Counts the frames until the walk triggers the start, with -1 after 600 frames, so a hero who
    // never arrives fails the assert rather than hanging the test.
    const int waited = [&] {
        for (int i = 0; i < 600; ++i) {
            if (GameManager::numGame == 1) return i;
            engine->step();
        }
        return -1;
    }();
    ASSERT_GE(waited, 0);
    gm->idle();
    EXPECT_FALSE(gm->boxGameStart->activeSelf());
    EXPECT_FALSE(gm->hand->activeSelf());
    engine->step();
    ASSERT_EQ(gm->enemiesPlaying.size(), 1u) << "the first enemy comes at once";
    const std::size_t rest = gm->enemiesTurn1.size();
    ASSERT_EQ(rest, 2u);
    seconds(6.0);
    EXPECT_EQ(gm->enemiesPlaying.size(), 1u) << "three split as one paced and two for an empty field";
    GameSave::heroOneHit = 0;
    // 1 << 20 is 1,048,576 damage, enough to empty the field in one hit. Both remaining enemies
    // then enter together.
    gm->enemiesPlaying.front()->hit(1 << 20);
    EXPECT_EQ(gm->enemiesPlaying.size(), 2u);
    EXPECT_TRUE(gm->enemiesTurn1.empty());
}

TEST_F(GamePlayFlowTest, PacingCountersSplitTheWave) {
    play(0, 1, 1);
    struct Case {
        std::size_t n;
        int ones, twos, dies, all;
    };
    // In these rows ones + 2 * twos + all gives back n: 10 = 5 + 2 + 3 and 7 = 3 + 2 + 2. The
    // single enemy falls wholly to the last counter.
    const Case cases[] = {{10, 5, 1, 1, 3}, {7, 3, 1, 1, 2}, {4, 2, 0, 0, 2}, {1, 0, 0, 0, 1}};
    for (const Case& c : cases) {
        gm->enemiesTurn1.assign(c.n, {});
        GameManager::numGame = 0;
        gm->startGame();
        // The counters are set by startGame() itself. Its routines are stopped so that they cannot
        // take enemies from the list of the next case.
        gm->stopAllRoutines();
        EXPECT_EQ(gm->num_1s, c.ones) << c.n;
        EXPECT_EQ(gm->num_2s, c.twos) << c.n;
        EXPECT_EQ(gm->num_die, c.dies) << c.n;
        EXPECT_EQ(gm->num_dieAll, c.all) << c.n;
    }
}

TEST_F(GamePlayFlowTest, BossBattleBringsTheWholeWaveInAtOnceAlternatingDoors) {
    play(1, 1, 1);
    EXPECT_EQ(GameSave::levelName, "b1-1");
    seconds(1.7);
    const std::size_t wave = gm->enemiesTurn1.size();
    ASSERT_GT(wave, 0u);
    gm->startGameBB();
    EXPECT_TRUE(gm->enemiesTurn1.empty());
    ASSERT_EQ(gm->enemiesPlaying.size(), wave);
    const float right = gm->doorRight->transform().position().x;
    EXPECT_FLOAT_EQ(gm->enemiesPlaying[0]->transform().position().x, right);
    for (std::size_t i = 0; i < wave; ++i) EXPECT_EQ(gm->enemiesPlaying[i]->indexBB, static_cast<int>(i));
}
