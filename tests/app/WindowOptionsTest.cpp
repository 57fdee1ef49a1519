#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"

TEST(WindowOptionsTest, FullScreenChoiceAndFigures) {
    struct Case {
        std::vector<std::string> args;
        std::optional<bool> fullscreen;
        bool stats;
    };
    const Case cases[] = {
        {{}, std::nullopt, false},
        {{"--fullscreen"}, true, false},
        {{"--windowed"}, false, false},
        {{"--fullscreen", "--windowed"}, false, false},  // the last one says
        {{"--stats", "--bot", "--hero", "1"}, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        std::string error;
        const auto o = parseAppOptions(c.args, error);
        ASSERT_TRUE(o) << error;
        EXPECT_EQ(o->fullscreen, c.fullscreen);
        EXPECT_EQ(o->stats, c.stats);
        EXPECT_FALSE(o->headless) << "the window is the default";
    }
    EXPECT_NE(std::string(appUsage()).find("--fullscreen"), std::string::npos);
}
