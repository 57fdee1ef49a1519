/*
 * Lets the auto player fight with the real game rules, first against a single enemy in the arena
 * and then through the whole first level with a fresh hero. Both tests step the engine frame by
 * frame with an upper limit, so a stuck fight fails instead of hanging.
 */
#include <gtest/gtest.h>

#include "data/DataHolder.h"
#include "data/GameConfig.h"
#include "data/GameSave.h"
#include "enemies/FightFixture.h"
#include "hero/UIHeroInfo.h"
#include "level/AutoLevel.h"
#include "level/AutoPlayer.h"
#include "level/GameManager.h"
#include "platform/core/SceneManager.h"
#include "scenes/GameScenes.h"

using namespace zbtest;

TEST_F(FightTest, AutoPlayerBeatsAnEnemyOfItsLevel) {
    arena({.heroX = 4.0f, .enemyX = 12.0f});
    auto& bot = gm().gameObject().addComponent<AutoPlayer>();
    bot.gm = arena_.gameManager;
    // Allows 3600 frames, one minute at 60 per second; a negative result means the enemy never
    // died.
    const int frames = until([&] { return enemy().isDie; }, 60 * 60);
    ASSERT_GE(frames, 0);
    EXPECT_GT(hero().HP, 0);
    EXPECT_GE(arena_.hud->comboMax, 3) << "it fights in chains, not single taps";
}

namespace {
class AutoLevelTest : public HubTest {};
}  // namespace

TEST_F(AutoLevelTest, AutoPlayerClearsTheFirstLevelWithAFreshHero) {
    GameManager* gm = loadFirstLevelWithAutoPlayer(*engine);
    ASSERT_TRUE(gm);
    int frame = 0;
    // Runs for at most 10800 frames, three minutes of play, and stops as soon as the level has
    // ended.
    for (; frame < 60 * 180 && !GameSave::endGame; ++frame) engine->step();
    ASSERT_TRUE(GameSave::endGame) << "the level ended within the clock";
    EXPECT_EQ(GameManager::numGame, 3);
    EXPECT_TRUE(gm->enemiesPlaying.empty());
    EXPECT_TRUE(gm->enemiesTurn3.empty());
    EXPECT_FALSE(gm->hero->isDie);
    EXPECT_GT(GameSave::getCoin, 0);
}
