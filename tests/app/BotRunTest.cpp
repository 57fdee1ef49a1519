/*
 * Whole bot runs are played inside the test process on temporary data directories, then judged by
 * what they printed and what they saved. Each test builds its arguments, runs the bot with
 * standard output captured and parses every non-empty line as JSON. Where the save matters, a
 * second engine is then opened on the same directory, so the stored values are compared with the
 * printed ones. Global state is reset around each run, since all of them share one process.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/BotRun.h"
#include "platform/core/Engine.h"
#include "platform/store/PrefStore.h"
#include "support/TestEngine.h"

namespace {

// The bot as the command line runs it, on a fresh data directory: its exit code and its lines.
struct BotResult {
    // Stays -1 when the options are refused, so a caller expecting 0 or 3 fails instead of reading
    // an unplayed run as a result.
    int code = -1;
    std::vector<nlohmann::json> lines;
};

BotResult runBotWith(const std::filesystem::path& dir, std::vector<std::string> args) {
    args.insert(args.begin(), {"--headless", "--bot", "--data-dir", dir.string(), "--seed", "5"});
    std::string error;
    auto options = parseAppOptions(args, error);
    EXPECT_TRUE(options) << error;
    BotResult r;
    if (!options) return r;
    // Cleared before the run so that nothing from an earlier engine leaks in, and again after it
    // so that the engine reading the save starts from the disk alone.
    zbtest::resetGlobals();
    testing::internal::CaptureStdout();
    r.code = runBot(*options);
    // Fetching the text also ends the capture, so later output goes to the real standard output
    // again.
    std::istringstream out(testing::internal::GetCapturedStdout());
    zbtest::resetGlobals();
    for (std::string line; std::getline(out, line);) {
        if (!line.empty()) r.lines.push_back(nlohmann::json::parse(line));
    }
    return r;
}

// Reads the save the bot left, as the next start of the game would.
template <class F>
void withSave(const std::filesystem::path& dir, F read) {
    zb::EngineOptions eo;
    eo.seed = 0x5eed;
    eo.dataDir = dir;
    zb::Engine engine(eo);
    read(engine.prefs());
    zbtest::resetGlobals();
}

}  // namespace

TEST(BotRunTest, EachHeroWinsTheFirstLevelFromAFreshInstallAndItsRecordIsStored) {
    for (int hero = 0; hero < 2; ++hero) {
        SCOPED_TRACE(hero);
        // A new directory for each hero: the second one must also begin from a fresh install, not
        // from the first one's progress.
        zbtest::TempDir dir;
        const BotResult r = runBotWith(dir.path(), {"--hero", std::to_string(hero), "--level", "1-1"});
        ASSERT_EQ(r.code, 0);
        // This must stop the test on failure, because the next line takes the first element.
        ASSERT_EQ(r.lines.size(), 1u) << "the first-play fight is not a finished level of its own";
        const auto& line = r.lines[0];
        EXPECT_EQ(line["level"], "1-1");
        EXPECT_EQ(line["hero"], hero);
        EXPECT_TRUE(line["win"].get<bool>());
        const int stars = line["stars"];
        EXPECT_GE(stars, 1);
        for (const char* key : {"time_left", "gold", "ruby", "exp", "kills", "best_combo", "frames", "wall_ms"}) {
            EXPECT_TRUE(line.contains(key)) << key;
        }
        withSave(dir.path(), [&](zb::PrefStore& prefs) {
            EXPECT_EQ(prefs.getInt("theFirstGamePlay"), 1);
            const auto records = nlohmann::json::parse(prefs.getString("highScore"));
            bool found = false;
            for (const auto& rec : records["listHighScore"]) {
                // A record is identified by level and difficulty together; 0 is the difficulty of
                // a run that names none.
                if (rec["levelName"] == "1-1" && rec["difficult"] == 0) {
                    found = true;
                    EXPECT_EQ(rec["numStar"], stars);
                    EXPECT_EQ(rec["time"], line["time_left"]);
                }
            }
            EXPECT_TRUE(found);
        });
    }
}

TEST(BotRunTest, SurvivalRunPaysTwentyEnergyAndKeepsTheBestTime) {
    zbtest::TempDir dir;
    const BotResult r = runBotWith(dir.path(), {"--mode", "survival"});
    ASSERT_EQ(r.code, 0);
    ASSERT_EQ(r.lines.size(), 1u);
    const auto& line = r.lines[0];
    EXPECT_EQ(line["mode"], "survival");
    EXPECT_FALSE(line.contains("ended")) << "a fresh hero falls long before the time limit";
    // In survival this field carries the time lasted, not the time remaining, so the same number
    // must turn up as the stored record.
    const int survived = line["time_left"];
    EXPECT_GT(survived, 10);
    withSave(dir.path(), [&](zb::PrefStore& prefs) { EXPECT_EQ(prefs.getInt("recordSurvival"), survived); });
}

TEST(BotRunTest, ARefusedStartEndsTheSeriesWithItsCode) {
    zbtest::TempDir dir;
    // 100 energy: five survival runs, then the sixth is refused.
    const BotResult r = runBotWith(dir.path(), {"--mode", "survival", "--runs", "6", "--max-seconds", "20"});
    EXPECT_EQ(r.code, 3);
    // A refused start prints a line too. With 20 energy a run, 100 pays for indexes 0 to 4, and
    // index 5 holds the refusal.
    ASSERT_EQ(r.lines.size(), 6u);
    EXPECT_EQ(r.lines[4]["ended"], "time limit");
    EXPECT_EQ(r.lines[5]["refused"], "NOT_ENOUGHT_ENERGY");
}
