#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/DataHolder.h"
#include "data/GameConfig.h"
#include "data/GameSave.h"
#include "data/HubFixture.h"
#include "data/PlayerData.h"
#include "level/AutoLevel.h"
#include "level/AutoPlayer.h"
#include "level/GameManager.h"
#include "level/GameResult.h"
#include "platform/core/SceneManager.h"
#include "platform/store/PrefStore.h"
#include "scenes/GameScenes.h"

using namespace zbtest;

namespace {
class LevelEndSaveTest : public HubTest {};
}  // namespace

// Everything a won level pays and records (wallet, high score, missions, achievements, items) goes
// to disk in one commit in the frame the fight ends; the level-up bonus the result screen pays
// when its buttons open is a commit of its own, and nothing else is written in between.
TEST_F(LevelEndSaveTest, AWonLevelIsOneCommitInTheFrameItEnds) {
    GameManager* gm = loadFirstLevelWithAutoPlayer(*engine);
    ASSERT_TRUE(gm);
    zb::PrefStore& store = prefs();

    long long lastFrame = 0;
    bool recordedBefore = false;
    for (int i = 0; i < 60 * 180 && !GameSave::endGame; ++i) {
        recordedBefore = store.hasKey("highScore");
        const long long before = store.commits();
        engine->step();
        lastFrame = store.commits() - before;
    }
    ASSERT_TRUE(GameSave::endGame);
    EXPECT_FALSE(recordedBefore);
    EXPECT_EQ(lastFrame, 1);
    EXPECT_EQ(store.pendingCount(), 0u);
    const long long atEnd = store.commits();
    const auto records = nlohmann::json::parse(store.getString("highScore"))["listHighScore"];
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["levelName"], "1-1");
    EXPECT_EQ(nlohmann::json::parse(store.getString(hub->playerData->storageKey()))["totalLevelPassed"], 1);

    long long betweenEndAndButtons = 0;
    for (int i = 0; i < 60 * 10; ++i) {
        const long long before = store.commits();
        engine->step();
        GameResult* result = GameResult::ins.get();
        if (result && result->can_click) break;
        betweenEndAndButtons += store.commits() - before;
    }
    ASSERT_TRUE(GameResult::ins.get() && GameResult::ins->can_click);
    EXPECT_EQ(betweenEndAndButtons, 0) << "the result screen writes nothing until its buttons open";
    EXPECT_LE(store.commits() - atEnd, 1) << "the level-up bonus, when there is one, is one commit";
}
