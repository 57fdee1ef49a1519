#include <httplib.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/AppOptions.h"
#include "app/BotRun.h"
#include "level/PrePlay.h"
#include "scenes/UpgradeMenuFixture.h"
#include "server/ServerProcess.h"

using namespace std::chrono_literals;

namespace {

// The game as a player runs it against the real server: the bot wins 1-1 from the command line,
// its upload reaches the server, and the next start's pre-play panel of 1-1 shows the row.
class GameAgainstServerTest : public upgtest::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        ASSERT_FALSE(serverDir.path().empty());
        std::string error;
        // The server as it ships: its own limits, nothing turned off for the test.
        ASSERT_TRUE(server.start({"--db", (serverDir.path() / "server.sqlite3").string()},
                                 serverDir.path() / "server.log", error))
            << error;
    }
    void TearDown() override {
        // The game first: its kept-alive connections would hold the server's workers.
        MenuTest::TearDown();
        server.stop();
    }
    // The board the server holds for a level, asked as the game asks.
    nlohmann::json board(const std::string& levelId) {
        httplib::Client cli("127.0.0.1", server.port());
        auto r = cli.Post("/zorvik-brawl2/getListTop.php", "level_id=" + levelId, "application/x-www-form-urlencoded");
        return r && r->status == 200 ? nlohmann::json::parse(r->body) : nlohmann::json();
    }

    zbtest::ScratchDir serverDir;
    zbtest::ServerProcess server;
};

}  // namespace

TEST_F(GameAgainstServerTest, ABotWinIsUploadedAndShownOnThePrePlayPanel) {
    // The first start asks for a name; the offered one is taken, as a player in a hurry does.
    enterMenu();
    zb::GameObject* entry = root("EnterYourName");
    ASSERT_TRUE(shown(entry));
    ASSERT_TRUE(press(under(entry, "BtnOk")));
    engine->step();
    const std::string name = hub().playerData->name;
    ASSERT_FALSE(name.empty());

    // The bot plays on this case's data directory, so the engine the fixture opened steps aside.
    engine.reset();
    zbtest::resetGlobals();
    std::string error;
    auto bot = parseAppOptions({"--headless", "--bot", "--data-dir", dir.path().string(), "--seed", "5", "--hero", "0",
                                "--level", "1-1", "--server", server.base()},
                               error);
    ASSERT_TRUE(bot) << error;
    testing::internal::CaptureStdout();
    const int code = runBot(*bot);
    const std::string lines = testing::internal::GetCapturedStdout();
    ASSERT_EQ(code, 0) << lines;
    const auto result = nlohmann::json::parse(lines.substr(0, lines.find('\n')));
    ASSERT_EQ(result["win"], true) << lines;
    zbtest::resetGlobals();

    nlohmann::json rows = board("1-1-0");
    ASSERT_TRUE(rows.is_array() && rows.size() == 1u) << rows.dump() << "\n" << server.log();
    EXPECT_EQ(rows[0]["name"], name);
    EXPECT_EQ(rows[0]["time"], std::to_string(result["time_left"].get<int>()));

    zb::EngineOptions options;
    options.serverUrl = server.base();
    restart(options);
    engine->clock().pin(1798020000);
    registerGameScenes(engine->scenes());
    engine->scenes().loadScene("SelectCharacter");
    engine->step();
    enterMenu();
    ASSERT_EQ(hub().playerData->name, name);
    if (zb::GameObject* map = root("SelectLevel")) map->setActive(false);
    ASSERT_TRUE(press(root("BtnStoryMap")));
    ASSERT_TRUE(press(root("Level1-1")));
    zb::GameObject* panel = root("PrePlay");
    ASSERT_TRUE(shown(panel));
    const bool filled = engine->runUntil(
        [&] {
            std::this_thread::sleep_for(1ms);
            return textOf(under(panel, "TopName1")) != PrePlay::kLoadingName;
        },
        3000);
    ASSERT_TRUE(filled) << "the leaderboard never arrived";
    EXPECT_EQ(textOf(under(panel, "TopName1")), name);
    const int time = std::stoi(rows[0]["time"].get<std::string>());
    EXPECT_EQ(textOf(under(panel, "TopTime1")), std::to_string(time / 60) + "m" + std::to_string(time % 60) + "s");
    EXPECT_EQ(textOf(under(panel, "TopName2")), "--");
}
