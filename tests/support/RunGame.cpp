/*
 * Runs the game inside the test process from a list of arguments, with both output streams
 * captured and the globals reset before and after, so a run neither inherits state nor leaves any.
 */
#include "support/RunGame.h"

#include <gtest/gtest.h>

#include "app/AppOptions.h"
#include "app/GameRun.h"
#include "support/TestEngine.h"

namespace zbtest {

GameRun runGameWith(const std::vector<std::string>& args) {
    std::string error;
    auto options = parseAppOptions(args, error);
    EXPECT_TRUE(options) << error;
    GameRun r;
    if (!options) return r;
    resetGlobals();
    // A stream can have one open capture at a time, so each capture started here has to be
    // collected below before another run begins.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    r.code = runGame(*options);
    r.out = testing::internal::GetCapturedStdout();
    r.err = testing::internal::GetCapturedStderr();
    resetGlobals();
    return r;
}

}  // namespace zbtest
