#include <gtest/gtest.h>

#include "economy/ChestsData.h"
#include "economy/ContentRoundTrip.h"
#include "items/MainItemsDefine.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "support/TestEngine.h"

namespace {

using ChestsDataTest = zbtest::EngineTest;

// Every chest's range holds a material and a scroll to draw, and each kind pays no less than the one below.
TEST_F(ChestsDataTest, ShippedChestsDrawFromRangesThatHoldBothRewards) {
    ChestsData data;
    ASSERT_TRUE(data.load());
    ASSERT_EQ(data.chests.size(), 4u);
    const MainItemsDefine& items = econtest::shippedItems();
    for (int t = 0; t < ChestsData::kKinds; ++t) {
        const Chest& c = data.chest(t);
        SCOPED_TRACE(ChestsData::kNames[t]);
        EXPECT_EQ(c.type, t);
        EXPECT_NE(items.getRandomItemWithRange(ItemType::RES, c.minColor, c.maxColor), nullptr);
        EXPECT_NE(items.getRandomItemWithRange(ItemType::SCROLL, c.minColor, c.maxColor), nullptr);
        if (t > 0) {
            EXPECT_GE(c.minColor, data.chest(t - 1).minColor);
            EXPECT_GE(c.maxColor, data.chest(t - 1).maxColor);
        }
    }
}

TEST_F(ChestsDataTest, AnUnsoundOrMissingChestFallsBackToItsBuiltInRange) {
    ChestsData data;
    // Reversed, below white, above red; no diamond chest; a sound legendary written first.
    data.chests = {Chest{3, 4, 5}, Chest{0, 3, 1}, Chest{1, -1, 2}, Chest{2, 4, 9}};
    const std::size_t lines = engine->log().lines().size();
    data.sanitize();
    ASSERT_EQ(data.chests.size(), 4u);
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(data.chest(t).minColor, ChestsData::builtIn(t).minColor) << t;
        EXPECT_EQ(data.chest(t).maxColor, ChestsData::builtIn(t).maxColor) << t;
    }
    EXPECT_EQ(data.chest(3).minColor, 4);
    EXPECT_EQ(engine->log().lines().size() - lines, 3u);
    EXPECT_EQ(data.chest(9).type, 0) << "an unknown kind reads as the silver chest, never out of range";
}

}  // namespace
