/*
 * Checks that 600 frames of the default fight leave HP below HpBefore.
 */
#include <gtest/gtest.h>

#include "enemies/FightFixture.h"

using namespace zbtest;

TEST_F(FightTest, ArenaRunsAFight) {
    arena();
    ASSERT_TRUE(arena_.enemy);
    frames(600);
    EXPECT_LT(hero().HP, hero().HpBefore);
}
