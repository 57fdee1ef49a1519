#include <gtest/gtest.h>

#include "data/GameConfig.h"
#include "level/GameMode.h"
#include "support/TestEngine.h"

// The mode number picks the rules; only story and boss battle grade with stars, each on its own
// measure (the time left, the hero's health left), and only story has the first-play fight and the
// countdown.
TEST(GameModeTest, TheNumberPicksTheRulesAndItsGrading) {
    const struct {
        int number;
        int fastWithLowHealth;  // 100 s left, 20 % health
        int slowWithFullHealth;  // 10 s left, 100 % health
        bool story;
    } cases[] = {{0, 3, 1, true}, {1, 1, 3, false}, {2, 0, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        GameConfig::numModeGame = static_cast<std::uint8_t>(c.number);
        const GameMode& mode = GameMode::current();
        EXPECT_EQ(mode.number(), c.number);
        EXPECT_EQ(mode.grade(100, 0.2f), c.fastWithLowHealth);
        EXPECT_EQ(mode.grade(10, 1.0f), c.slowWithFullHealth);
        EXPECT_EQ(mode.hasFirstPlay(), c.story);
        EXPECT_EQ(mode.runsCountdown(), c.story);
    }
    zbtest::resetGlobals();
}
