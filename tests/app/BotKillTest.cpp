// The game killed with SIGKILL at random moments while the bot plays: whatever moment it dies at,
// the save it leaves opens, every stored record is whole JSON, and every result line it printed is
// in the save. The moments differ from machine to machine; what is checked does not.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/store/PrefStore.h"
#include "support/TestEngine.h"

namespace {

// Starts the game's bot on `dir`, lets it play for `ms` wall milliseconds (or, with `firstLine`, until
// it has printed its first result, the moment a lost commit would show), kills it and returns what
// it printed on standard output up to its death.
std::string playAndKill(const std::filesystem::path& dir, int seed, int ms, bool firstLine = false) {
    int out[2];
    if (pipe(out) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        const std::string data = dir.string(), seedText = std::to_string(seed);
        execl(ZB_GAME_EXE, "zorvik", "--headless", "--bot", "--data-dir", data.c_str(), "--seed", seedText.c_str(),
              "--level", "1-1", "--runs", "1000", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string printed;
    char buf[4096];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0) break;  // it ended by itself
        printed.append(buf, static_cast<std::size_t>(n));
        if (firstLine && printed.find('\n') != std::string::npos) break;
    }
    kill(child, SIGKILL);
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) printed.append(buf, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return printed;
}

// A line the game finished printing (one write: a killed game prints whole lines or none).
std::vector<nlohmann::json> wholeLines(const std::string& printed) {
    std::vector<nlohmann::json> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = printed.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(nlohmann::json::parse(printed.substr(start, end - start)));
    }
    return lines;
}

}  // namespace

// Each install is killed three times: twice at random moments (from a fresh start, then playing on
// the save the first death left), then right after a result line. A fresh hero's bag fills after a
// few levels, so an install plays about a second.
TEST(BotKillTest, AKilledGameLosesNoPrintedResultAndLeavesEveryRecordWhole) {
    std::mt19937 moments(14);
    int allWins = 0;
    for (int install = 0; install < 4; ++install) {
        zbtest::TempDir dir;
        const auto file = dir.path() / "prefs.sqlite3";
        int wins = 0;
        for (int start = 0; start < 3; ++start) {
            SCOPED_TRACE(testing::Message() << "install " << install << ", start " << start);
            const int ms = start < 2 ? std::uniform_int_distribution<int>(30, 400)(moments) : 20000;
            const int seed = install * 3 + start + 1;
            for (const auto& line : wholeLines(playAndKill(dir.path(), seed, ms, start == 2))) {
                if (line.value("win", false)) ++wins;
            }
            zb::PrefStore store(file);
            EXPECT_FALSE(store.quarantinedFile());
            for (const std::string& key : store.keys()) {
                const std::string text = store.getString(key);
                if (text.empty() || (text.front() != '{' && text.front() != '[')) continue;
                EXPECT_FALSE(nlohmann::json::parse(text, nullptr, false).is_discarded()) << key;
            }
            const std::string player = store.getString("PlayerDataBrakkon");
            if (player.empty()) {
                EXPECT_EQ(wins, 0) << "a result was printed before the hero's record was saved";
                continue;
            }
            EXPECT_GE(nlohmann::json::parse(player)["totalLevelPassed"].get<int>(), wins)
                << "a printed victory is missing from the save";
            if (wins > 0) {
                EXPECT_NE(store.getString("highScore").find("\"levelName\":\"1-1\""), std::string::npos);
            }
        }
        allWins += wins;
    }
    EXPECT_GE(allWins, 4) << "each install's last start waits for a result";
}
