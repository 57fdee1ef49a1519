#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/ReplayFile.h"
#include "platform/core/Engine.h"
#include "platform/store/PrefStore.h"
#include "support/RunGame.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;

// The game as the command line starts it; the exit code.
int runZorvik(const std::vector<std::string>& args) { return zbtest::runGameWith(args).code; }

// The "seed: N" lines of the data directory's log.
std::vector<std::string> seedLines(const fs::path& dir) {
    std::vector<std::string> found;
    std::ifstream in(dir / "zorvik.log");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("seed: ", 0) == 0) found.push_back(line.substr(6));
    }
    return found;
}

// The first hero's stored name, as the next start would read it.
std::string storedName(const fs::path& dir) {
    zb::EngineOptions eo;
    eo.dataDir = dir;
    eo.seed = 1;
    zb::Engine engine(eo);
    const auto profile = nlohmann::json::parse(engine.prefs().getString("PlayerDataBrakkon"), nullptr, false);
    zbtest::resetGlobals();
    return profile.is_object() ? profile.value("name", "") : "";
}

// A first start: the hero choice, then OK on the name entry, which takes the proposed guest name.
int firstStart(const fs::path& dir, std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"--headless", "--data-dir", dir.string(), "--hero", "0", "--click", "BtnOk"};
    args.insert(args.end(), more.begin(), more.end());
    return runZorvik(args);
}

}  // namespace

TEST(GameRunTest, EachInstallDrawsItsOwnSeedAndLogsItAndThatSeedGivenBackPlaysTheSame) {
    zbtest::TempDir tmp;
    const fs::path first = tmp.path() / "first", second = tmp.path() / "second", again = tmp.path() / "again";
    ASSERT_EQ(firstStart(first), 0);
    ASSERT_EQ(firstStart(second), 0);
    const auto seeds = seedLines(first);
    ASSERT_EQ(seeds.size(), 1u) << "one line names the seed the start drew";
    ASSERT_EQ(seedLines(second).size(), 1u);
    EXPECT_NE(seeds[0], seedLines(second)[0]) << "two installs draw their own seeds";
    const std::string name = storedName(first);
    EXPECT_EQ(name.rfind("Guest", 0), 0u) << name;

    ASSERT_EQ(firstStart(again, {"--seed", seeds[0]}), 0);
    EXPECT_EQ(storedName(again), name) << "the logged seed plays the start again";
    EXPECT_TRUE(seedLines(again).empty()) << "a given seed is the caller's to know";
}

TEST(GameRunTest, ARecordedRunWithoutASeedKeepsTheOneItDrew) {
    zbtest::TempDir tmp;
    const fs::path dir = tmp.path() / "save", file = tmp.path() / "run.replay.json";
    ASSERT_EQ(runZorvik({"--headless", "--bot", "--data-dir", dir.string(), "--mode", "survival", "--max-seconds", "5",
                         "--record", file.string()}),
              0);
    const auto seeds = seedLines(dir);
    ASSERT_EQ(seeds.size(), 1u);
    ReplayFile stored;
    std::string error;
    ASSERT_TRUE(ReplayFile::load(file, stored, error)) << error;
    EXPECT_EQ(std::to_string(stored.seed), seeds[0]);
}
