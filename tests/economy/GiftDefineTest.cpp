/*
 * Checks the three gift definition records, daily, VIP and growth, against the content shipped
 * with the game. Each test loads a record by its storage key under "Records/", puts it through the
 * shared round trip check, and then walks the loaded gifts to see that they can be granted and
 * follow the order the game relies on. The storage key names both the shipped file and the stored
 * record, so a changed key breaks the loading as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/ContentRoundTrip.h"
#include "economy/DailyGiftDefine.h"
#include "economy/GrownGiftDefine.h"
#include "economy/VipGiftDefine.h"
#include "support/TestEngine.h"

namespace {

using GiftDefineTest = zbtest::EngineTest;

TEST_F(GiftDefineTest, StorageKeysCarryTheNamespace) {
    EXPECT_EQ(Event::DailyGiftDefine().storageKey(), "Event.DailyGiftDefineMain");
    EXPECT_EQ(Event::VipGiftDefine().storageKey(), "Event.VipGiftDefineMain");
    EXPECT_EQ(Event::GrownGiftDefine().storageKey(), "Event.GrownGiftDefineMain");
}

TEST_F(GiftDefineTest, ARemoteRefreshThatFailsFallsBackToTheStore) {
    // No remote source answers: the record is loaded from the store (a first run stores it).
    Event::VipGiftDefine vip;
    ASSERT_TRUE(vip.loadShipped("Records/" + vip.storageKey()));
    // With no remote answer the values must survive the refresh. A second object then reads the
    // store, which proves that they were saved and not just kept in memory.
    vip.loadFromFireBase();
    Event::VipGiftDefine stored;
    stored.loadFromPref();
    EXPECT_TRUE(stored.sameValues(vip));
}

TEST_F(GiftDefineTest, DailyCalendarIsTwentyEightGrantableDays) {
    Event::DailyGiftDefine daily;
    econtest::expectRoundTrip(daily, "Records/" + daily.storageKey());
    // Asserted before the loop, so a calendar of the wrong length is reported by its size.
    ASSERT_EQ(daily.items.size(), static_cast<std::size_t>(Event::DailyGiftDefine::kDayCount));
    for (std::size_t i = 0; i < daily.items.size(); ++i) {
        econtest::expectGrantable(daily.items[i], "day " + std::to_string(i + 1));
    }
}

TEST_F(GiftDefineTest, VipGiftsGrowWithTheLevel) {
    Event::VipGiftDefine vip;
    econtest::expectRoundTrip(vip, "Records/" + vip.storageKey());
    ASSERT_EQ(vip.stackGifts.size(), static_cast<std::size_t>(Event::VipGiftDefine::kLevelCount));
    // Starts below zero so that the first level passes even with no gold at all. Each later level
    // must give strictly more than the one before.
    long long previousGold = -1;
    for (std::size_t i = 0; i < vip.stackGifts.size(); ++i) {
        const auto& gift = vip.stackGifts[i];
        EXPECT_FALSE(gift.name.empty());
        ASSERT_FALSE(gift.items.empty()) << gift.name;
        long long gold = 0;
        for (const auto& item : gift.items) {
            econtest::expectGrantable(item, gift.name);
            // Gold is summed over all items of a level, so a gift split into several piles counts
            // as a whole.
            if (item.getType() == Common::ItemTypeUI::GOLD) gold += item.number;
        }
        EXPECT_GT(gold, previousGold) << gift.name << " must give more than the level below";
        previousGold = gold;
    }
}

TEST_F(GiftDefineTest, GrowthGiftsOpenAtRisingReachableLevels) {
    Event::GrownGiftDefine grown;
    econtest::expectRoundTrip(grown, "Records/" + grown.storageKey());
    ASSERT_EQ(grown.growGifts.size(), static_cast<std::size_t>(Event::GrownGiftDefine::kGiftCount));
    // Starting from 0 makes the first gift need level 1 or higher, and the strict comparison rules
    // out two gifts at one level. The highest level allowed is 98.
    int previous = 0;
    for (const auto& g : grown.growGifts) {
        EXPECT_GT(g.level, previous) << "the first hero level (0) never rises to a gift";
        EXPECT_LT(g.level, 99);
        previous = g.level;
        econtest::expectGrantable(g.item, "growth gift at level " + std::to_string(g.level));
    }
}

}  // namespace
