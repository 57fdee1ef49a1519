// Every value from outside the game (the command line, a replay file) is checked before anything is
// paid or opened, and a refusal quotes only a short piece of a bad value.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/LevelCode.h"
#include "app/ReplayFile.h"
#include "platform/core/Engine.h"
#include "platform/store/PrefStore.h"
#include "support/RunGame.h"
#include "support/TestEngine.h"

namespace {

using Outcome = zbtest::GameRun;

Outcome runZorvik(const std::vector<std::string>& args) { return zbtest::runGameWith(args); }

// The first hero's record as the save holds it; null when there is none.
nlohmann::json storedHero(const std::filesystem::path& dir) {
    zb::EngineOptions eo;
    eo.seed = 0x5eed;
    eo.dataDir = dir;
    nlohmann::json j;
    {
        zb::Engine engine(eo);
        const std::string text = engine.prefs().getString("PlayerDataBrakkon");
        if (!text.empty()) j = nlohmann::json::parse(text);
    }
    zbtest::resetGlobals();
    return j;
}

}  // namespace

TEST(OutsideInputTest, LevelCodesAreReadExactly) {
    struct Case {
        const char* text;
        bool ok;
        const char* normal;
    };
    const std::vector<Case> cases = {
        {"1-1", true, "1-1"},   {"2-15", true, "2-15"}, {"b1-10", true, "b1-10"}, {"1-1x", false, ""},
        {" 1-1", false, ""},    {"1-+1", false, ""},    {"01-1", false, ""},      {"1--1", false, ""},
        {"-1-1", false, ""},    {"b", false, ""},       {"1-", false, ""},        {"", false, ""},
        {"1-99999", false, ""}, {"B1-1", false, ""},    {"1-1 ", false, ""},
    };
    for (const Case& c : cases) {
        LevelCode code;
        EXPECT_EQ(LevelCode::parse(c.text, code), c.ok) << '"' << c.text << '"';
        if (c.ok) {
            EXPECT_EQ(code.text(), c.normal);
        }
    }
    EXPECT_EQ(LevelCode::ranges({"1-1", "1-2", "1-3", "2-1", "2-2", "3-7"}), "1-1 to 1-3, 2-1 to 2-2, 3-7");
}

// A level the game does not have is refused with exit 2 before the hero pays for it; the message
// names the levels there are.
TEST(OutsideInputTest, EveryBadLevelCodeIsRefusedAndNoEnergyIsSpent) {
    zbtest::TempDir tmp;
    const auto dir = tmp.path();
    const std::vector<std::string> base = {"--headless", "--bot", "--data-dir", dir.string(), "--seed", "5"};
    // One run first, so the save holds a hero whose energy a wrong start would take.
    auto first = base;
    first.insert(first.end(), {"--level", "1-1"});
    ASSERT_EQ(runZorvik(first).code, 0);
    const int energy = storedHero(dir)["energy"];
    struct Case {
        const char* mode;
        const char* level;
    };
    const std::vector<Case> cases = {
        {"story", "99-99"}, {"story", "0-0"}, {"story", "1-16"}, {"story", "3-1"},  {"story", "1-1x"},
        {"story", " 1-1"},  {"story", "1-+1"}, {"story", "b1-1"}, {"boss", "b9-9"}, {"boss", "b1-11"},
        {"boss", "1-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.level);
        auto args = base;
        args.insert(args.end(), {"--mode", c.mode, "--level", c.level});
        const Outcome r = runZorvik(args);
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.out.empty()) << "nothing was played";
        EXPECT_TRUE(r.err.find("--level must be") != std::string::npos ||
                    r.err.find("the game has") != std::string::npos)
            << r.err;
        EXPECT_EQ(storedHero(dir)["energy"], energy);
    }
    auto story = base;
    story.insert(story.end(), {"--level", "1-16"});
    EXPECT_NE(runZorvik(story).err.find("the game has 1-1 to 1-15, 2-1 to 2-15"), std::string::npos);
}

// A replay of a level the game does not have, or of a code that is not one, is refused before the
// save is opened.
TEST(OutsideInputTest, AReplayOfAMissingLevelIsRefusedUntouched) {
    zbtest::TempDir tmp;
    const auto dir = tmp.path() / "save";
    ReplayFile base;
    base.seed = 9;
    base.clockStart = 1800000000;
    struct Case {
        const char* level;
        int map, number;
        const char* says;
    };
    for (const Case& c : std::vector<Case>{{"1-16", 1, 16, "no level 1-16"}, {"1-1x", 1, 1, "--level must be"}}) {
        SCOPED_TRACE(c.level);
        ReplayFile r = base;
        r.level = c.level;
        r.map = c.map;
        r.levelNumber = c.number;
        std::string error;
        const auto file = tmp.path() / "missing.json";
        ASSERT_TRUE(r.save(file, error)) << error;
        const Outcome o = runZorvik({"--headless", "--replay", file.string(), "--data-dir", dir.string()});
        EXPECT_EQ(o.code, 2);
        EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
        EXPECT_FALSE(std::filesystem::exists(dir)) << "the save was opened";
    }
}

TEST(OutsideInputTest, ReplayFilesAreBoundedAndQuoteOnlyAShortPieceOfABadValue) {
    zbtest::TempDir tmp;
    ReplayFile base;
    base.seed = 9;
    base.clockStart = 1800000000;
    std::string error;
    // Too large to be a replay: refused by its size, not read (a sparse file takes no disk).
    const auto huge = tmp.path() / "huge.json";
    std::ofstream(huge) << base.toText();
    std::filesystem::resize_file(huge, ReplayFile::kMaxBytes + 1);
    ReplayFile out;
    EXPECT_FALSE(ReplayFile::load(huge, out, error));
    EXPECT_NE(error.find("larger than 16 MB"), std::string::npos) << error;

    auto edited = [&](auto change) {
        auto j = nlohmann::ordered_json::parse(base.toText());
        change(j);
        return j.dump();
    };
    const std::string longName(1 << 20, 'x');
    struct Case {
        const char* what;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"a long command", edited([&](auto& j) { j["commands"] = {{1, longName}}; })},
        {"a long mode", edited([&](auto& j) { j["selection"]["mode"] = longName; })},
        {"clock at 2^62", edited([](auto& j) { j["clockStart"] = 1LL << 62; })},
        {"clock before 2000", edited([](auto& j) { j["clockStart"] = 12; })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(ReplayFile::fromText(c.text, out, error));
        EXPECT_LT(error.size(), 200u) << "the message quotes a short piece only";
    }
}

TEST(OutsideInputTest, ServerAddressesAndDataDirsAreCheckedAsSuch) {
    struct Case {
        const char* url;
        const char* base;  // null: refused
    };
    const std::vector<Case> cases = {
        {"http://127.0.0.1:8080/", "http://127.0.0.1:8080"},
        {"https://scores.example.org/zb/", "https://scores.example.org/zb"},
        {"HTTP://Host", "http://Host"},
        {"http://[::1]:9000", "http://[::1]:9000"},
        {"http://", nullptr},
        {"http://[::1", nullptr},
        {"http://host:99999", nullptr},
        {"http://host:0", nullptr},
        {"http://host:", nullptr},
        {"http://host/x?x=1#frag", nullptr},
        {"http://host/#frag", nullptr},
        {"http://user:pass@host", nullptr},
        {"http://ho st", nullptr},
        {"ftp://host", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        std::string err;
        auto o = parseAppOptions({"--server", c.url}, err);
        ASSERT_EQ(o.has_value(), c.base != nullptr) << err;
        if (o) {
            EXPECT_EQ(o->serverUrl, c.base);
        }
        EXPECT_EQ(err.find("pass"), std::string::npos) << "a password is never repeated: " << err;
    }
    std::string err;
    EXPECT_EQ(parseAppOptions({"--mode", "boss"}, err)->level, "b1-1") << "each mode starts at its own first level";
    EXPECT_FALSE(parseAppOptions({"--data-dir", ""}, err));
    EXPECT_NE(err.find("--data-dir"), std::string::npos);
    EXPECT_FALSE(parseAppOptions({"--level", "1-1", std::string(100000, 'z')}, err));
    EXPECT_LT(err.size(), 200u);
}

// A survival run that the time limit calls off never reaches the result screen: its line says what
// reached the wallet.
TEST(OutsideInputTest, ASurvivalRunCalledOffPrintsWhatItCredits) {
    zbtest::TempDir tmp;
    const auto dir = tmp.path();
    const std::vector<std::string> args = {"--headless", "--bot", "--data-dir", dir.string(), "--seed", "5",
                                           "--mode", "survival", "--max-seconds", "20"};
    // The wallet before: a story level first, so the save holds a hero.
    ASSERT_EQ(runZorvik({"--headless", "--bot", "--data-dir", dir.string(), "--seed", "5"}).code, 0);
    const int goldBefore = storedHero(dir).value("gold", 0);
    const Outcome r = runZorvik(args);
    ASSERT_EQ(r.code, 0) << r.err;
    const auto line = nlohmann::json::parse(r.out);
    ASSERT_EQ(line["ended"], "time limit");
    EXPECT_EQ(storedHero(dir)["gold"].get<int>() - goldBefore, line["gold"].get<int>());
}
