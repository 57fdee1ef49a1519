/*
 * Checks the rules that turn a finished level into stars, bonus gold, stored records and payouts.
 * Most are static functions run over tables of inputs and expected values, with rows chosen at the
 * edges where the answer changes. The last test instead keeps one ResultRules object, whose calls
 * build on each other because it remembers what has been paid until beginLevel().
 */
#include <gtest/gtest.h>

#include <vector>

#include "level/ResultRules.h"

// Stars sit on the edges of their bands: 61 and 31 seconds, 70 % and 50 % health.
TEST(ResultRulesTest, StarsByTimeLeftAndByHealthLeft) {
    const struct {
        int seconds;
        int stars;
    } story[] = {{180, 3}, {61, 3}, {60, 2}, {31, 2}, {30, 1}, {0, 1}};
    // An edge belongs to the lower band: 60 seconds gives 2 stars and 61 gives 3.
    for (const auto& c : story) EXPECT_EQ(ResultRules::storyStars(c.seconds), c.stars) << c.seconds << " s";
    const struct {
        float health;
        int stars;
    } boss[] = {{1.0f, 3}, {0.7f, 3}, {0.69f, 2}, {0.5f, 2}, {0.49f, 1}, {0.0f, 1}};
    // Here an edge belongs to the higher band: exactly 0.7 still gives 3 stars.
    for (const auto& c : boss) EXPECT_EQ(ResultRules::bossStars(c.health), c.stars) << c.health;
}

TEST(ResultRulesTest, BonusGoldByStarsAndBySurvivalCoins) {
    const struct {
        int stars;
        int gold;
    } stars[] = {{-1, 0}, {0, 0}, {1, 50}, {2, 150}, {3, 500}, {4, 500}};
    // Star counts out of range are held to the nearest end: -1 pays nothing and 4 pays the same as
    // 3.
    for (const auto& c : stars) EXPECT_EQ(ResultRules::starBonus(c.stars), c.gold) << c.stars << " stars";
    const struct {
        int coins;
        int gold;
    } survival[] = {{0, 0}, {9, 0}, {10, 1}, {193, 19}, {1000, 100}};
    // One gold for ten coins, rounded down: 193 coins give 19.
    for (const auto& c : survival) EXPECT_EQ(ResultRules::survivalBonus(c.coins), c.gold) << c.coins << " coins";
}

TEST(ResultRulesTest, WhichResultReplacesTheStoredRecord) {
    const struct {
        const char* what;
        bool win;
        int stored, timeLeft;
        bool replaces;
    } story[] = {
        {"first victory", true, 0, 40, true},      {"more time left", true, 40, 41, true},
        {"the same time", true, 40, 40, false},    {"less time left", true, 40, 39, false},
        {"a defeat never", false, 0, 100, false},
    };
    for (const auto& c : story) {
        // Only a win with strictly more time left replaces the record, so a tie keeps the old one.
        EXPECT_EQ(ResultRules::replacesStoryRecord(c.win, c.stored, c.timeLeft), c.replaces) << c.what;
    }
    const struct {
        const char* what;
        bool hasRecord;
        int stored;
        bool win;
        int stars;
        bool replaces;
    } boss[] = {
        {"first result, even a defeat", false, 0, false, 0, true},
        {"more stars", true, 1, true, 2, true},
        {"the same stars", true, 2, true, 2, false},
        {"a defeat after a record", true, 1, false, 0, false},
    };
    for (const auto& c : boss) {
        EXPECT_EQ(ResultRules::replacesBossRecord(c.hasRecord, c.stored, c.win, c.stars), c.replaces) << c.what;
    }
    // Survival also needs a strictly higher value; an equal one leaves the record.
    EXPECT_TRUE(ResultRules::replacesSurvivalRecord(0, 1));
    EXPECT_FALSE(ResultRules::replacesSurvivalRecord(75, 75));
    EXPECT_FALSE(ResultRules::replacesSurvivalRecord(75, 20));
}

// A continue shows the result again with the level's running totals: only what is new is paid, a
// total that went down pays nothing, and a new level starts from nothing.
TEST(ResultRulesTest, EachShowingPaysOnlyWhatIsNewSinceTheLastOne) {
    ResultRules rules;
    // The rows run in order on one object. The highest total so far is what counts as paid: after
    // 104 a drop to 50 pays nothing and leaves the mark at 104, so 110 pays 6.
    const struct {
        int total;
        int pays;
    } coins[] = {{95, 95}, {95, 0}, {104, 9}, {50, 0}, {110, 6}};
    for (const auto& c : coins) EXPECT_EQ(rules.unpaidCoin(c.total), c.pays) << c.total;
    EXPECT_EQ(rules.unpaidRuby(2), 2);
    EXPECT_EQ(rules.unpaidRuby(2), 0);
    EXPECT_EQ(rules.unpaidBonus(150), 150);
    // A better star bonus pays only the difference, 500 - 150.
    EXPECT_EQ(rules.unpaidBonus(500), 350);

    EXPECT_EQ(rules.unpaidMaterial(2, 5), 5);
    EXPECT_EQ(rules.unpaidMaterial(2, 7), 2);
    EXPECT_EQ(rules.unpaidMaterial(3, 1), 1) << "each kind counts on its own";
    // kMaterialKinds is one past the last valid kind and must pay nothing.
    EXPECT_EQ(rules.unpaidMaterial(ResultRules::kMaterialKinds, 4), 0) << "no such kind";

    // The result is the index at which unpaid scrolls begin, and the call marks the whole list as
    // paid. After two, a list of three therefore starts paying at index 2.
    EXPECT_EQ(rules.firstUnpaidScroll(2), 0u);
    EXPECT_EQ(rules.firstUnpaidScroll(2), 2u) << "both paid already";
    EXPECT_EQ(rules.firstUnpaidScroll(3), 2u);

    rules.beginLevel();
    EXPECT_EQ(rules.unpaidCoin(95), 95);
    EXPECT_EQ(rules.unpaidMaterial(2, 5), 5);
    EXPECT_EQ(rules.firstUnpaidScroll(1), 0u);
}
