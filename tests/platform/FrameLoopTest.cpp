/*
 * Checks how FrameLoop turns the real length of display frames into whole fixed steps of a
 * sixtieth of a second. Time that does not fill a step is carried to the next frame, a long stall
 * is capped and its excess counted as dropped, and zero, negative or NaN time runs nothing. The
 * last test covers the callback that reports the window being shown or hidden.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/FrameLoop.h"

using zb::FrameLoop;

namespace {
// Steps run over `frames` frames of `seconds` each.
int stepsOver(FrameLoop& loop, int frames, double seconds) {
    int total = 0;
    for (int i = 0; i < frames; ++i) total += loop.advance(seconds);
    return total;
}
}  // namespace

TEST(FrameLoopTest, OneSecondOfFramesIsSixtyStepsAtAnyDisplayRate) {
    struct Case {
        const char* name;
        double hz;
        int maxPerFrame;
    };
    // At 8 Hz a frame is worth 7.5 steps, so the carried halves make some frames run 8; at 20 Hz
    // each is worth exactly 3.
    const Case cases[] = {{"60 Hz", 60.0, 1}, {"59.94 Hz", 59.94, 1}, {"120 Hz", 120.0, 1}, {"144 Hz", 144.0, 1},
                          {"30 Hz", 30.0, 2},  {"20 Hz", 20.0, 3},   {"8 Hz, an idle menu", 8.0, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameLoop loop;
        const int frames = static_cast<int>(std::lround(c.hz * 10.0));
        int total = 0;
        int most = 0;
        for (int i = 0; i < frames; ++i) {
            const int n = loop.advance(1.0 / c.hz);
            total += n;
            most = std::max(most, n);
        }
        // Ten seconds of frames: 600 steps, give or take the one still being carried.
        EXPECT_NEAR(total, 600, 1);
        EXPECT_LE(most, c.maxPerFrame);
    }
}

TEST(FrameLoopTest, JitteredSixtyHertzFramesRunExactlyOneStepEach) {
    FrameLoop loop;
    // The four offsets add up to -0.0002 s, so 240 frames drift by -0.012 s, less than one step of
    // about 0.0167 s.
    const double jitter[] = {0.0003, -0.0004, 0.0001, -0.0002};
    std::vector<int> steps;
    for (int i = 0; i < 240; ++i) steps.push_back(loop.advance(FrameLoop::kStep + jitter[i % 4]));
    for (std::size_t i = 0; i < steps.size(); ++i) ASSERT_EQ(steps[i], 1) << "frame " << i;
}

TEST(FrameLoopTest, AStallCatchesUpAFewStepsAndDropsTheRest) {
    FrameLoop loop;
    EXPECT_EQ(loop.advance(2.0), FrameLoop::kMaxCatchUpSteps);
    // Two seconds are 120 steps; those beyond the cap are counted here, not run later.
    EXPECT_EQ(loop.droppedSteps(), 120 - FrameLoop::kMaxCatchUpSteps);
    // Nothing of the stall is left over to burst out in the next frames.
    EXPECT_EQ(loop.carried(), 0.0);
    EXPECT_EQ(stepsOver(loop, 60, FrameLoop::kStep), 60);
    // Just under the cap is all caught up.
    FrameLoop near;
    EXPECT_EQ(near.advance(FrameLoop::kStep * FrameLoop::kMaxCatchUpSteps), FrameLoop::kMaxCatchUpSteps);
    EXPECT_EQ(near.droppedSteps(), 0);
}

TEST(FrameLoopTest, NoTimeOrBackwardsTimeRunsNothing) {
    FrameLoop loop;
    EXPECT_EQ(loop.advance(0.0), 0);
    EXPECT_EQ(loop.advance(-1.0), 0);
    // NaN fails every ordered comparison, so it needs its own case beside zero and negative time.
    EXPECT_EQ(loop.advance(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(loop.carried(), 0.0);
    // A full step still runs, so the bad inputs left nothing behind in the carried time.
    EXPECT_EQ(loop.advance(FrameLoop::kStep), 1);
}

TEST(FrameLoopTest, VisibilityChangesAreReportedOnceEach) {
    FrameLoop loop;
    std::vector<bool> seen;
    loop.visibilityChanged = [&](bool shown) { seen.push_back(shown); };
    loop.setShown(true);  // already shown
    loop.setShown(false);
    loop.setShown(false);  // focus lost, then minimised
    loop.setShown(true);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_TRUE(loop.shown());
}
