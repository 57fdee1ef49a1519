/*
 * Runs two frames on a bare engine and expects its frame counter to read 2.
 */
#include <gtest/gtest.h>
#include "platform/core/Engine.h"
TEST(Smoke, Runs) { zb::Engine e; e.runFrames(2); EXPECT_EQ(e.time().frame(), 2); }
