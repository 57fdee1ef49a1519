// The campaign through the command line and through its own class: a fresh save played for days by
// the rules a player lives by, its record played back, and its options, record file and picture.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/Campaign.h"
#include "app/CampaignPlot.h"
#include "app/CampaignRecord.h"
#include "economy/CountDownEnergy.h"
#include "scenes/GameScenes.h"
#include "support/StoredPrefs.h"
#include "support/RunGame.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;

class CampaignTest : public zbtest::EngineTest {
protected:
    CampaignLog play(int days, const std::string& policy = "default") {
        registerGameScenes(engine->scenes());
        Campaign::Setup setup;
        setup.policy = *CampaignPolicy::byName(policy);
        Campaign campaign(*engine, setup);
        std::string error;
        EXPECT_TRUE(campaign.run(days, [&](const std::string& l) { lines.push_back(nlohmann::json::parse(l)); }, error))
            << error;
        return campaign.log();
    }
    std::vector<nlohmann::json> lines;
};

// Three days on a fresh save: the energy bar keeps to its rules, no level is started while its
// button is locked, and every change of the wallet has its cause, a level's gold the figure its
// result screen showed.
TEST_F(CampaignTest, ThreeDaysOnAFreshSaveKeepTheRules) {
    const CampaignLog log = play(3);
    ASSERT_EQ(log.days.size(), 3u);
    ASSERT_EQ(lines.size(), 4u);
    for (int d = 0; d < 3; ++d) EXPECT_EQ(lines[d]["day"], d + 1);
    EXPECT_TRUE(lines[3].contains("summary"));

    EXPECT_GE(log.lowestEnergy, 0);
    EXPECT_EQ(log.lockedStarts, 0);
    EXPECT_EQ(log.unaccountedChanges, 0);
    int refills = 0, starts = 0;
    for (const CampaignEntry& e : log.entries) {
        SCOPED_TRACE("day " + std::to_string(e.day) + " " + e.cause);
        const int energy = e.energyAfter - e.energyBefore;
        if (e.cause == "energy refill" || e.cause == "game opened") {
            // The refill grants 10 at a time and only below the cap; it pays nothing else.
            ++refills;
            EXPECT_LT(e.energyBefore, CountDownEnergy::kCap);
            EXPECT_EQ(energy, CountDownEnergy::kAmount);
            EXPECT_EQ(e.gold, 0);
            EXPECT_EQ(e.ruby, 0);
        } else if (e.cause.rfind("start ", 0) == 0) {
            ++starts;
            EXPECT_EQ(energy, e.cause == "start survival" ? -20 : -10);
            EXPECT_EQ(e.gold, 0);
            EXPECT_EQ(e.ruby, 0);
        } else if (e.cause.rfind("level ", 0) == 0 && e.reportedGold >= 0) {
            EXPECT_EQ(e.gold, e.reportedGold) << "the level paid what its result screen said";
        } else if (e.cause == "three-ruby bonus") {
            EXPECT_TRUE(e.ruby == 3 || e.ruby == 6) << e.ruby;
            EXPECT_EQ(e.gold, 0);
        } else if (e.cause == "upgrade" || e.cause == "skill" || e.cause == "craft") {
            EXPECT_LT(e.gold, 0);
        } else if (e.cause == "back home" || e.cause == "daily gift" || e.cause == "missions" || e.cause == "video gifts") {
            EXPECT_GE(e.gold, 0);
            EXPECT_GE(e.ruby, 0);
        }
    }
    EXPECT_GT(refills, 0);
    EXPECT_EQ(starts, static_cast<int>(log.levels.size())) << "every energy payment started a level";

    // The days add up: the wallet at the end is the first day's start plus every noted change.
    int gold = log.startGold, ruby = log.startRuby;
    for (const CampaignEntry& e : log.entries) {
        gold += e.gold;
        ruby += e.ruby;
    }
    EXPECT_EQ(gold, log.days.back().gold);
    EXPECT_EQ(ruby, log.days.back().ruby);
    EXPECT_GE(log.days.back().levelsCleared, 3) << "three days of play clear the first levels";
    EXPECT_GE(log.days[2].levelsCleared, log.days[0].levelsCleared);
}

struct Outcome {
    int code = -1;
    std::vector<std::string> lines;
    std::string err;
};

Outcome runZorvik(const std::vector<std::string>& args) {
    const zbtest::GameRun run = zbtest::runGameWith(args);
    Outcome r{run.code, {}, run.err};
    std::istringstream out(run.out);
    for (std::string line; std::getline(out, line);) r.lines.push_back(line);
    return r;
}

using zbtest::storedPrefs;

// A recorded day replays, with no auto player, to the same lines and the same save; the plot of
// the recorded one is written beside it. The recorded day also keeps the save before each story
// level's first try, and keeping them does not change how the day plays.
TEST(CampaignReplayTest, ARecordedCampaignReplaysToTheSameLinesAndSave) {
    zbtest::TempDir tmp;
    // Folders of different name lengths: where the save lives must not change how the game plays.
    const fs::path recorded = tmp.path() / "recorded", replayed = tmp.path() / "replayed-in-another-folder";
    const fs::path file = tmp.path() / "campaign.json", plot = tmp.path() / "curve.svg";
    fs::create_directories(recorded);
    fs::create_directories(replayed);
    const Outcome first = runZorvik({"--headless", "--campaign", "1", "--hero", "1", "--seed", "5", "--data-dir",
                                     recorded.string(), "--record", file.string(), "--campaign-plot", plot.string(),
                                     "--campaign-saves", (tmp.path() / "kept").string()});
    ASSERT_EQ(first.code, 0) << first.err;
    ASSERT_EQ(first.lines.size(), 2u);
    EXPECT_TRUE(fs::exists(plot));
    for (const char* level : {"1-1", "1-2"}) {
        const auto kept = storedPrefs(tmp.path() / "kept" / level);
        EXPECT_TRUE(kept.count("PlayerDataPrincessDark")) << level << ": no hero in the kept save";
    }
    ASSERT_TRUE(CampaignRecord::holdsCampaign(file));

    const Outcome again = runZorvik({"--headless", "--data-dir", replayed.string(), "--replay", file.string()});
    ASSERT_EQ(again.code, 0) << again.err;
    EXPECT_EQ(again.lines, first.lines);
    EXPECT_EQ(storedPrefs(replayed), storedPrefs(recorded));
}

TEST(CampaignOptionsTest, TheCampaignTakesItsOptionsAndRefusesBadOnes) {
    std::string err;
    const auto ok = parseAppOptions({"--headless", "--campaign", "14", "--policy", "saver", "--campaign-plot",
                                     "c.svg", "--hero", "1", "--seed", "3"},
                                    err);
    ASSERT_TRUE(ok) << err;
    EXPECT_EQ(ok->campaignDays, 14);
    EXPECT_EQ(ok->policy, "saver");
    EXPECT_EQ(ok->campaignPlot, "c.svg");
    EXPECT_TRUE(ok->bot) << "the campaign's player is the auto player, so --record is allowed";
    for (const char* name : {"default", "saver", "binge", "story", "normal"}) {
        EXPECT_TRUE(CampaignPolicy::byName(name)) << name;
    }
    EXPECT_TRUE(CampaignPolicy::byName("normal")->harderAfterEasy);

    const std::vector<std::vector<std::string>> bad = {
        {"--campaign", "3"},                                         // no window for days of play
        {"--headless", "--campaign", "0"},
        {"--headless", "--campaign", "3", "--policy", "lazy"},
        {"--headless", "--policy", "saver"},                         // a policy with nothing to steer
        {"--headless", "--campaign-plot", "c.svg"},
        {"--headless", "--campaign-saves", "saves"},
        {"--headless", "--campaign", "3", "--campaign-saves", ""},
        {"--headless", "--campaign", "3", "--replay", "r.json"},     // the file holds its own days
    };
    for (const auto& args : bad) {
        std::string why;
        EXPECT_FALSE(parseAppOptions(args, why)) << args.back();
        EXPECT_FALSE(why.empty());
    }
}

TEST(CampaignRecordTest, ABrokenRecordIsRefusedWithItsReason) {
    CampaignRecord r;
    r.seed = 9;
    r.firstDay = 1798934400;
    r.commands = {{120, "moveLeft", 0}, {130, "skillZephorb", 2}};
    r.lines = {"{\"day\":1}\n"};
    CampaignRecord back;
    std::string err;
    ASSERT_TRUE(CampaignRecord::fromText(r.toText(), back, err)) << err;
    EXPECT_EQ(back.commands, r.commands);
    EXPECT_EQ(back.lines, r.lines);

    auto edited = [&](const std::function<void(nlohmann::json&)>& edit) {
        nlohmann::json j = nlohmann::json::parse(r.toText());
        edit(j);
        return j.dump();
    };
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"not JSON", "{"},
        {"a level replay", edited([](nlohmann::json& j) { j.erase("kind"); })},
        {"another version", edited([](nlohmann::json& j) { j["version"] = 2; })},
        {"days out of range", edited([](nlohmann::json& j) { j["days"] = 0; })},
        {"commands out of order", edited([](nlohmann::json& j) { j["commands"] = {{5, "a"}, {4, "b"}}; })},
        {"a line not a text", edited([](nlohmann::json& j) { j["lines"] = {1}; })},
    };
    for (const auto& [what, text] : cases) {
        CampaignRecord out;
        std::string why;
        EXPECT_FALSE(CampaignRecord::fromText(text, out, why)) << what;
        EXPECT_FALSE(why.empty()) << what;
    }
}

TEST(CampaignPlotTest, ThePictureHasALinePerFigureAndABarPerLevel) {
    CampaignLog log;
    for (int d = 1; d <= 3; ++d) {
        CampaignDay day;
        day.day = d;
        day.levelsCleared = d * 2;
        day.heroLevel = d;
        day.gold = d * 500;
        log.days.push_back(day);
    }
    log.levels = {{1, "1-1", true, 3, 1}, {1, "1-2", false, 0, 1}, {2, "1-2", true, 2, 2}, {2, "b1-1", false, 0, 1},
                  {3, "survival", false, 0, 1}};
    const std::string svg = CampaignPlot::svg(log);
    auto count = [&](const std::string& what) {
        int n = 0;
        for (auto at = svg.find(what); at != std::string::npos; at = svg.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(svg.rfind("<svg", 0), 0u);
    EXPECT_EQ(count("<polyline"), 4) << "levels, hero level, gold, ruby";
    EXPECT_EQ(count("gold (peak 1500)"), 1) << "gold and ruby on scales of their own";
    EXPECT_EQ(count(">1-1</text>"), 1);
    EXPECT_EQ(count(">1-2</text>"), 1) << "one bar per level, however many tries";
    EXPECT_EQ(count("survival"), 0) << "survival has no first try to win";
    EXPECT_EQ(count("fill=\"#2ca02c\"/>"), 2) << "1-1 won at once, and its key";
    EXPECT_EQ(count("fill=\"#ff9f40\"/>"), 2) << "1-2 won on its second try, and its key";
}

}  // namespace
