#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/ReplayFile.h"
#include "platform/core/Engine.h"
#include "platform/store/PrefStore.h"
#include "support/StoredPrefs.h"
#include "support/RunGame.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int code = -1;
    std::vector<nlohmann::json> lines;
    std::string err;
};

// The game as the command line starts it, with its output lines parsed.
Outcome runZorvik(std::vector<std::string> args) {
    const zbtest::GameRun run = zbtest::runGameWith(args);
    Outcome r;
    r.code = run.code;
    r.err = run.err;
    std::istringstream out(run.out);
    for (std::string line; std::getline(out, line);) {
        if (!line.empty()) r.lines.push_back(nlohmann::json::parse(line));
    }
    return r;
}

using zbtest::storedPrefs;

// Every file of a folder with its bytes.
std::map<std::string, std::string> filesOf(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[fs::relative(e.path(), dir).string()] = bytes.str();
    }
    return files;
}

void copyDir(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

std::vector<nlohmann::json> withoutWallTime(std::vector<nlohmann::json> lines) {
    for (auto& l : lines) l.erase("wall_ms");
    return lines;
}

}  // namespace

// A recorded bot run played back on a copy of the data directory it started from ends in the same
// lines and the same save, with no auto player: the first-play fight and the real level of a fresh
// story start (two level scenes, panels answered), and a survival run stopped by the time limit.
TEST(ReplayTest, AReplayedRunEndsInTheSameResultAndTheSameSave) {
    const std::vector<std::vector<std::string>> selections = {
        {"--mode", "story", "--level", "1-1", "--hero", "0"},
        {"--mode", "survival", "--hero", "1", "--max-seconds", "20"},
    };
    for (const auto& selection : selections) {
        SCOPED_TRACE(selection[1]);
        zbtest::TempDir tmp;
        const fs::path recorded = tmp.path() / "recorded";
        const fs::path replayed = tmp.path() / "replayed";
        const fs::path file = tmp.path() / "run.replay.json";
        fs::create_directories(recorded);
        copyDir(recorded, replayed);

        std::vector<std::string> args = {"--headless", "--bot", "--data-dir", recorded.string(), "--seed", "77",
                                         "--record", file.string()};
        args.insert(args.end(), selection.begin(), selection.end());
        const Outcome first = runZorvik(args);
        ASSERT_EQ(first.code, 0) << first.err;
        ASSERT_EQ(first.lines.size(), 1u);

        ReplayFile stored;
        std::string error;
        ASSERT_TRUE(ReplayFile::load(file, stored, error)) << error;
        EXPECT_EQ(stored.seed, 77u);
        EXPECT_EQ(stored.mode, selection[1]);
        EXPECT_GT(stored.commands.size(), 20u) << "the auto player's commands are in the file";
        ASSERT_EQ(stored.results.size(), 1u);
        EXPECT_EQ(nlohmann::json::parse(stored.results[0]), withoutWallTime(first.lines)[0]);

        const Outcome again = runZorvik({"--headless", "--replay", file.string(), "--data-dir", replayed.string()});
        ASSERT_EQ(again.code, 0) << again.err;
        EXPECT_EQ(withoutWallTime(again.lines), withoutWallTime(first.lines));
        const auto prefsRecorded = storedPrefs(recorded);
        EXPECT_GT(prefsRecorded.size(), 10u);
        EXPECT_EQ(storedPrefs(replayed), prefsRecorded);
    }
}

// The replay really follows the file: with one command taken out, the same start ends elsewhere.
TEST(ReplayTest, AChangedCommandStreamChangesTheRun) {
    zbtest::TempDir tmp;
    const fs::path file = tmp.path() / "run.json";
    fs::create_directories(tmp.path() / "a");
    const Outcome first = runZorvik({"--headless", "--bot", "--data-dir", (tmp.path() / "a").string(), "--mode",
                                 "survival", "--max-seconds", "20", "--record", file.string()});
    ASSERT_EQ(first.code, 0) << first.err;
    ReplayFile r;
    std::string error;
    ASSERT_TRUE(ReplayFile::load(file, r, error)) << error;
    // Without the first step towards the start box the hero never starts the turn on time.
    r.commands.erase(r.commands.begin());
    ASSERT_TRUE(r.save(file, error)) << error;
    const Outcome again = runZorvik({"--headless", "--replay", file.string(), "--data-dir", (tmp.path() / "b").string()});
    ASSERT_EQ(again.lines.size(), 1u) << again.err;
    EXPECT_NE(withoutWallTime(again.lines), withoutWallTime(first.lines));
    // The file knows how the run ended, so a replay that ends elsewhere says so.
    EXPECT_EQ(again.code, 1);
    EXPECT_NE(again.err.find("otherwise than the recorded run"), std::string::npos) << again.err;
}

// A replay that cannot be played is refused with code 2 and a message before the save is opened.
TEST(ReplayTest, ABadReplayFileIsRefusedAndTheSaveIsLeftAlone) {
    zbtest::TempDir tmp;
    const fs::path dir = tmp.path() / "save";
    {
        zb::EngineOptions eo;
        eo.seed = 0x5eed;
        eo.dataDir = dir;
        zb::Engine engine(eo);
        engine.prefs().setInt("LAST-DIFFICUL", 2);
    }
    zbtest::resetGlobals();
    const auto before = filesOf(dir);

    ReplayFile base;
    base.seed = 9;
    base.clockStart = 1800000000;
    base.commands = {{100, "moveRight", 0}, {130, "skillZephorb", 5}, {130, "attackDown", 0}};
    std::string error;
    ASSERT_TRUE(ReplayFile::fromText(base.toText(), base, error)) << error;
    const auto edited = [&](auto change) {
        auto j = nlohmann::ordered_json::parse(base.toText());
        change(j);
        return j.dump();
    };
    struct Case {
        const char* what;
        std::string text;  // empty: no file at all
        const char* says;
    };
    const std::vector<Case> cases = {
        {"missing", "", "no replay file"},
        {"cut short", base.toText().substr(0, 40), "not a JSON text"},
        {"not an object", "[1, 2]", "not a JSON object"},
        {"newer version", edited([](auto& j) { j["version"] = 2; }), "another version"},
        {"no version", edited([](auto& j) { j.erase("version"); }), "\"version\""},
        {"no hero", edited([](auto& j) { j["selection"].erase("hero"); }), "\"hero\""},
        {"mode and number disagree", edited([](auto& j) { j["selection"]["numModeGame"] = 2; }), "numModeGame"},
        {"unknown command", edited([](auto& j) { j["commands"][1] = {140, "fly"}; }), "fly"},
        {"button out of range", edited([](auto& j) { j["commands"][1] = {140, "skillZephorb", 9}; }), "skillZephorb"},
        {"frames go back", edited([](auto& j) { j["commands"][2][0] = 90; }), "before"},
        {"frame is text", edited([](auto& j) { j["commands"][0][0] = "100"; }), "command 1"},
        {"no results", edited([](auto& j) { j.erase("results"); }), "\"results\""},
        {"another time zone", edited([](auto& j) { j["utcOffset"] = 12345; }), "time zone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = tmp.path() / "bad.json";
        fs::remove(file);
        if (!c.text.empty()) std::ofstream(file) << c.text;
        const Outcome r = runZorvik({"--headless", "--replay", file.string(), "--data-dir", dir.string()});
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.lines.empty());
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_TRUE(filesOf(dir) == before) << "the save was touched";
    }
}

TEST(ReplayTest, RecordAndReplayOptionsAreCheckedTogether) {
    const std::vector<std::pair<std::vector<std::string>, const char*>> cases = {
        {{"--headless", "--record", "r.json"}, "--record needs --headless --bot"},
        {{"--headless", "--bot", "--record", "r.json", "--replay", "r.json"}, "do not go together"},
        {{"--headless", "--bot", "--replay", "r.json"}, "no --bot"},
        {{"--headless", "--replay", "r.json", "--server", "http://127.0.0.1:1"}, "offline"},
        {{"--headless", "--replay"}, "needs a value"},
    };
    for (const auto& [args, says] : cases) {
        std::string error;
        EXPECT_FALSE(parseAppOptions(args, error));
        EXPECT_NE(error.find(says), std::string::npos) << error;
    }
    std::string error;
    const auto ok = parseAppOptions({"--headless", "--bot", "--record", "r.json"}, error);
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ(ok->record, "r.json");
}

// Runs recorded on the fight code as it stood before its rework, kept beside this file with the save
// each one left: a replay must still end in the very lines and the very records. Setting
// ZB_WRITE_REPLAY_SAVES rewrites the stored saves from the current code (only ever on purpose).
TEST(ReplayTest, StoredRunsReplayToTheirRecordedResultAndSave) {
    const fs::path here = fs::path(__FILE__).parent_path() / "replays";
    for (const char* name : {"story-1-1", "boss-b1-1", "survival"}) {
        SCOPED_TRACE(name);
        const fs::path file = here / (std::string(name) + ".replay.json");
        const fs::path saveFile = here / (std::string(name) + ".save.json");
        ReplayFile stored;
        std::string error;
        ASSERT_TRUE(ReplayFile::load(file, stored, error)) << error;
        ASSERT_EQ(stored.results.size(), 1u);

        zbtest::TempDir tmp;
        const Outcome again = runZorvik({"--headless", "--replay", file.string(), "--data-dir", tmp.path().string()});
        ASSERT_EQ(again.code, 0) << again.err;
        ASSERT_EQ(again.lines.size(), 1u);
        EXPECT_EQ(withoutWallTime(again.lines)[0], nlohmann::json::parse(stored.results[0]));

        const auto prefs = storedPrefs(tmp.path());
        if (std::getenv("ZB_WRITE_REPLAY_SAVES")) std::ofstream(saveFile) << nlohmann::json(prefs).dump(1) << "\n";
        std::ifstream in(saveFile);
        ASSERT_TRUE(in) << "no stored save " << saveFile;
        const auto expected = nlohmann::json::parse(in).get<std::map<std::string, std::string>>();
        EXPECT_GT(expected.size(), 10u);
        for (const auto& [key, value] : expected) {
            const auto it = prefs.find(key);
            EXPECT_TRUE(it != prefs.end() && it->second == value) << key;
        }
        EXPECT_EQ(prefs.size(), expected.size());
    }
}
