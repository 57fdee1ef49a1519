// A real save, grown by story and survival runs, damaged as a disk damages it: the game starts on it,
// keeps every value that could be read, plays on and leaves a sound file.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/store/PrefStore.h"
#include "support/SqliteFile.h"
#include "support/RunGame.h"
#include "support/TestEngine.h"

namespace {

int runZorvik(const std::vector<std::string>& args, std::string* out = nullptr) {
    const zbtest::GameRun run = zbtest::runGameWith(args);
    if (out) *out = run.out;
    return run.code;
}

// Every key of a save with its text, as the store reads it (a damaged one heals while it is read).
std::map<std::string, std::string> readable(const std::filesystem::path& file) {
    std::map<std::string, std::string> all;
    zb::PrefStore s(file);
    for (const auto& key : s.keys()) {
        all[key] = s.typeOf(key) == zb::PrefStore::Type::String ? s.getString(key) : std::to_string(s.getInt(key));
    }
    return all;
}

}  // namespace

TEST(SaveHealTest, ADamagedPlayedSaveStartsKeepsWhatWasReadableAndPlaysOn) {
    zbtest::TempDir grown;
    const std::string dir = grown.path().string();
    for (int run = 0; run < 5; ++run) {
        ASSERT_EQ(runZorvik({"--headless", "--bot", "--data-dir", dir, "--seed", std::to_string(run + 1)}), 0);
    }
    ASSERT_EQ(runZorvik({"--headless", "--bot", "--data-dir", dir, "--seed", "9", "--mode", "survival"}), 0);
    const auto save = grown.path() / "prefs.sqlite3";
    ASSERT_GE(zbtest::pageCount(save), 12);
    // A page of rows, not the tail of a long value: SQLite cannot tell a zeroed tail from a value.
    const long rows = zbtest::firstTablePage(save, 12);
    ASSERT_GT(rows, 0);

    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> damage;
    };
    const std::vector<Case> cases = {
        {"a page of rows zeroed", [rows](const auto& f) { zbtest::zeroPage(f, rows); }},
        {"truncated", [](const auto& f) { std::filesystem::resize_file(f, std::filesystem::file_size(f) - 3 * 4096); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        zbtest::TempDir tmp;
        const auto file = tmp.path() / "prefs.sqlite3";
        std::filesystem::copy_file(save, file);
        c.damage(file);
        // What a store can still read of the damaged file, found on a copy of it.
        zbtest::TempDir probe;
        std::filesystem::copy_file(file, probe.path() / "prefs.sqlite3");
        const auto kept = readable(probe.path() / "prefs.sqlite3");

        std::string printed;
        ASSERT_EQ(runZorvik({"--headless", "--data-dir", tmp.path().string(), "--hero", "0", "--frames", "30"},
                            &printed),
                  0);
        EXPECT_NE(printed.find("\"scene\":\"MainMenu\""), std::string::npos) << printed;
        EXPECT_TRUE(std::filesystem::exists(file.string() + ".corrupt")) << "the damaged file is kept";
        EXPECT_EQ(zbtest::integrityCheck(file), "ok");
        const auto healed = readable(file);
        for (const auto& [key, text] : kept) EXPECT_TRUE(healed.count(key)) << key << " was readable and is lost";
        if (kept.count("PlayerDataBrakkon")) {
            const auto before = nlohmann::json::parse(kept.at("PlayerDataBrakkon"));
            const auto after = nlohmann::json::parse(healed.at("PlayerDataBrakkon"));
            for (const char* figure : {"gold", "ruby", "level", "totalLevelPassed"}) {
                EXPECT_EQ(after[figure], before[figure]) << figure;
            }
        }

        EXPECT_EQ(runZorvik({"--headless", "--bot", "--data-dir", tmp.path().string(), "--seed", "3"}), 0);
        EXPECT_EQ(zbtest::integrityCheck(file), "ok");
    }
}
