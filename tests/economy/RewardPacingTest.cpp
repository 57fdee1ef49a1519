// The free rewards against the energy a level costs: what a player who claims what they earn gets
// on their first day, and over the calendar's weeks. The numbers are written in content/README.md.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataHolder.h"
#include "data/PlayerData.h"
#include "economy/DailyGiftDefine.h"
#include "economy/Gift.h"
#include "economy/MissionDefine.h"
#include "economy/VideoGiftDefine.h"
#include "data/HubFixture.h"

namespace {

constexpr int kLevelCost = 10;

using RewardPacingTest = zbtest::HubTest;

int energyOf(const Gift& g) { return g.kind() == ShopItemType::ENERGY ? g.number : 0; }

// The missions a first day of play finishes: ten wins of the first chapter, their kills and one boss.
bool doneOnTheFirstDay(const Mission& m) {
    if (m.code == "PASS-LEVEL") return m.number <= 10;
    if (m.code == "KILL-MONS") return m.number <= 10 * 10;
    if (m.code == "KILL-BOSS") return m.number <= 1;
    return false;
}

TEST_F(RewardPacingTest, AFirstDaysClaimsStartFiveLevelsMoreThanTheStartingBarBeforeAnyRefill) {
    const PlayerData& hero = *hub->playerData;
    ASSERT_EQ(hero.energy, 100) << "a new save starts with ten plays";

    MissionDefine missions;
    VideoGiftDefine videos;
    ASSERT_TRUE(missions.load());
    ASSERT_TRUE(videos.load());
    Event::DailyGiftDefine calendar;
    ASSERT_TRUE(calendar.loadShipped("Records/" + calendar.storageKey()));
    ASSERT_FALSE(calendar.items.empty());

    int gifted = 0;
    for (const Gift& g : videos.gifts) gifted += energyOf(g);
    for (const Mission& m : missions.missions) {
        if (doneOnTheFirstDay(m)) gifted += energyOf(m.gift);
    }
    if (calendar.items.front().getType() == Common::ItemTypeUI::ENERGY) gifted += calendar.items.front().number;
    // The refill (10 every five minutes in the menu) comes on top of this.
    EXPECT_GE(gifted / kLevelCost, 5) << gifted << " energy from the first day's gifts and missions";
}

TEST_F(RewardPacingTest, EachWeekOfTheCalendarGivesAtLeastThreePlaysOfEnergyAndTheLaterWeeksNoLess) {
    Event::DailyGiftDefine calendar;
    ASSERT_TRUE(calendar.loadShipped("Records/" + calendar.storageKey()));
    ASSERT_EQ(calendar.items.size(), 28u);
    int previous = 0;
    for (int week = 0; week < 4; ++week) {
        int energy = 0;
        for (int day = week * 7; day < week * 7 + 7; ++day) {
            const auto& item = calendar.items[static_cast<std::size_t>(day)];
            if (item.getType() == Common::ItemTypeUI::ENERGY) energy += item.number;
        }
        EXPECT_GE(energy, 3 * kLevelCost) << "week " << week + 1;
        EXPECT_GE(energy, previous) << "week " << week + 1;
        previous = energy;
    }
}

}  // namespace
