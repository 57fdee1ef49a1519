/*
 * Exercises the score and backup endpoints over HTTP, running each case once on SQLite and once on
 * PostgreSQL. The cases write through the fixture's request helpers, then read back through the
 * same API, so they check what a client can observe and not how rows are stored. They cover exact
 * round trips, board ordering and its cut-off, refusal of malformed requests without side effects,
 * and simultaneous writes. The fixture prepares a new database for each case, which is why the
 * expected row counts can be exact.
 */
#include <regex>
#include <thread>

#include "server/ServerFixture.h"

using namespace zbtest;

namespace {
// A type of its own gives these cases their own suite name, so they are instantiated separately
// from other suites built on the same fixture.
class ServerApiTest : public ServerTest {};
}  // namespace

TEST_P(ServerApiTest, TheFourEndpointsRoundTrip) {
    const std::string device = "a1B2-c3D4_e5F6g7H8";
    auto none = getData(device);
    // A result without a response must not be dereferenced, so it is tested before its status is
    // read.
    ASSERT_TRUE(none);
    EXPECT_EQ(none->status, 200);
    EXPECT_EQ(none->body, "") << "no backup yet is an empty reply";

    // Two profiles joined by "&", the first name holding an "&" of its own, and text that looks
    // like form encoding: all of it comes back byte for byte.
    const std::string backup = R"({"name":"Tom & Jerry","gold":5,"note":"a+b=c%20d"}&{"name":"Ünï ☃","gold":5})";
    auto saved = saveData(device, backup);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->status, 200);
    // The malformed-request case relies on the same word: "success" must appear in an accepted
    // reply and never in a refused one.
    EXPECT_NE(saved->body.find("success"), std::string::npos);
    EXPECT_EQ(getData(device)->body, backup);

    // A second save replaces the first; another identifier has its own.
    ASSERT_EQ(saveData(device, "{}&{}")->status, 200);
    ASSERT_EQ(saveData("another-device-0001", backup)->status, 200);
    EXPECT_EQ(getData(device)->body, "{}&{}");
    EXPECT_EQ(getData("another-device-0001")->body, backup);

    auto pushed = pushScore("Brakkon Fan", "1-1-0", "95");
    ASSERT_TRUE(pushed);
    EXPECT_EQ(pushed->status, 200);
    const auto rows = top("1-1-0");
    ASSERT_EQ(rows.size(), 1u);
    // Only the shape of the timestamp is checked, such as "2024-05-01 09:30:00", because the
    // actual time depends on when the case runs.
    const std::regex utc(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)");
    EXPECT_EQ(rows[0]["name"], "Brakkon Fan");
    EXPECT_EQ(rows[0]["level_id"], "1-1-0");
    EXPECT_EQ(rows[0]["time"], "95");
    ASSERT_TRUE(rows[0]["created"].is_string() && rows[0]["modified"].is_string());
    EXPECT_TRUE(std::regex_match(rows[0]["created"].get<std::string>(), utc)) << rows[0]["created"];
    EXPECT_TRUE(std::regex_match(rows[0]["modified"].get<std::string>(), utc));
    // The "b" prefix alone makes a different board, so the row just pushed to "1-1-0" must not
    // show here.
    EXPECT_EQ(top("b1-1-0").size(), 0u) << "a boss level has a board of its own";
}

TEST_P(ServerApiTest, TheBoardKeepsEachNamesBestMostTimeFirstTiesToTheEarlier) {
    // Ann goes 100, then 90 (worse, ignored), then 130, so she ends first. Bo and Cy both end on
    // 120, and six pushes leave three rows.
    for (const auto& [name, time] : std::vector<std::pair<std::string, std::string>>{
             {"Ann", "100"}, {"Bo", "120"}, {"Ann", "90"}, {"Cy", "120"}, {"Ann", "130"}, {"Bo", "120"}}) {
        ASSERT_EQ(pushScore(name, "2-5-1", time)->status, 200) << name;
    }
    // Same level but another last digit. Its 180 would lead the list below if the two boards were
    // mixed.
    ASSERT_EQ(pushScore("Dee", "2-5-2", "180")->status, 200);
    const auto rows = top("2-5-1");
    ASSERT_EQ(rows.size(), 3u) << rows.dump();
    EXPECT_EQ(rows[0]["name"], "Ann");
    EXPECT_EQ(rows[0]["time"], "130");
    // Bo reached 120 before Cy did; Bo's second 120 is no better and moves nothing.
    EXPECT_EQ(rows[1]["name"], "Bo");
    EXPECT_EQ(rows[2]["name"], "Cy");
    EXPECT_EQ(rows[2]["time"], "120");

    // P0 to P11 score 0 to 11. The ten best are 11 down to 2, so P1 and P0 drop off; the order
    // also shows that times are compared as numbers, since as text "9" would come before "11".
    for (int i = 0; i < 12; ++i) ASSERT_EQ(pushScore("P" + std::to_string(i), "3-1-0", std::to_string(i))->status, 200);
    const auto ten = top("3-1-0");
    ASSERT_EQ(ten.size(), 10u);
    EXPECT_EQ(ten.front()["name"], "P11");
    EXPECT_EQ(ten.back()["name"], "P2");
}

TEST_P(ServerApiTest, EveryMalformedRequestIsRefusedAndChangesNothing) {
    const std::string device = "baseline-device-0001";
    const std::string backup = "{\"name\":\"kept\"}&{}";
    // A known backup and score go in first, so that a refused request with a side effect would
    // have something to damage.
    ASSERT_EQ(saveData(device, backup)->status, 200);
    ASSERT_EQ(pushScore("Kept", "1-2-0", "50")->status, 200);
    const auto boardBefore = top("1-2-0");

    // These two builders encode properly and keep the fields in the accepted order, so a case
    // using them is wrong only in the value it passes. Cases about the form's structure spell out
    // the raw body instead.
    const auto score = [](const std::string& name, const std::string& level, const std::string& time) {
        return encode({{"name", name}, {"level_id", level}, {"time", time}});
    };
    const auto save = [&](const std::string& id, const std::string& data) {
        return encode({{"game_id", "zorvik-brawl2"}, {"device_id", id}, {"dataSave", data}});
    };
    // The text in "what" names the case in a failure message; the other fields are the request
    // exactly as sent.
    struct Case {
        const char* what;
        std::string method, endpoint, body, type;
    };
    const std::string push = "pushHightScore.php";
    const std::string form = kForm;
    // Most score cases use the name "Kept" with time 60, which beats the stored 50. If the server
    // wrongly accepted such a request, the board would change and the comparison after the loop
    // would fail. Sizes sit just past a limit where one is being probed: 181 seconds, a
    // 33-character name, a 129-character identifier and 64 * 1024 + 1 bytes of backup.
    const std::vector<Case> cases = {
        {"a missing field", "POST", push, "name=Kept&level_id=1-2-0", form},
        {"fields out of order", "POST", push, "level_id=1-2-0&name=Kept&time=60", form},
        {"a repeated field", "POST", push, "name=Kept&name=Other&level_id=1-2-0&time=60", form},
        {"an extra field", "POST", push, score("Kept", "1-2-0", "60") + "&x=1", form},
        {"a field without =", "POST", push, "name&level_id=1-2-0&time=60", form},
        {"a broken % escape", "POST", push, "name=%ZZ&level_id=1-2-0&time=60", form},
        {"time -1", "POST", push, score("Kept", "1-2-0", "-1"), form},
        {"time 181", "POST", push, score("Kept", "1-2-0", "181"), form},
        {"time 1e9", "POST", push, score("Kept", "1-2-0", "1e9"), form},
        {"time 60.5", "POST", push, score("Kept", "1-2-0", "60.5"), form},
        {"an empty time", "POST", push, score("Kept", "1-2-0", ""), form},
        {"SQL text in a name", "POST", push, score("Kept'); DROP TABLE scores;--", "1-2-0", "60"), form},
        {"SQL text in a level", "POST", push, score("Kept", "1-2-0' OR '1'='1", "60"), form},
        {"bad UTF-8 in a name", "POST", push, "name=K%FF%FEpt&level_id=1-2-0&time=60", form},
        {"an overlong UTF-8 slash", "POST", push, "name=K%C0%AFpt&level_id=1-2-0&time=60", form},
        {"a control character in a name", "POST", push, score("Ke\npt", "1-2-0", "60"), form},
        {"a name of 33 characters", "POST", push, score(std::string(33, 'n'), "1-2-0", "60"), form},
        {"an empty name", "POST", push, score("", "1-2-0", "60"), form},
        {"difficulty 3", "POST", push, score("Kept", "1-2-3", "60"), form},
        {"a level without difficulty", "POST", push, score("Kept", "1-2", "60"), form},
        {"the wrong content type", "POST", push, score("Kept", "1-2-0", "60"), "text/plain"},
        {"a short device id", "POST", "saveData.php", save("short", "{}&{}"), form},
        {"a device id with a slash", "POST", "saveData.php", save("baseline/device-0001", "{}&{}"), form},
        {"a device id of 129", "POST", "saveData.php", save(std::string(129, 'd'), "{}&{}"), form},
        {"a backup over 64 KB", "POST", "saveData.php", save(device, std::string(64 * 1024 + 1, 'x')), form},
        {"a backup of bad UTF-8", "POST", "saveData.php", save(device, "{\"a\":\"\xff\"}&{}"), form},
        {"an empty backup", "POST", "saveData.php", save(device, ""), form},
        {"a body over the limit", "POST", "saveData.php", save(device, std::string(300 * 1024, 'x')), form},
        {"a backup without game_id", "POST", "saveData.php",
         encode({{"device_id", device}, {"dataSave", "{}&{}"}}), form},
        {"a read with its fields swapped", "POST", "getData.php",
         encode({{"device_id", device}, {"game_id", "zorvik-brawl2"}}), form},
        {"a board for no level", "POST", "getListTop.php", encode({{"level_id", "../1"}}), form},
        {"GET instead of POST", "GET", "getListTop.php", "", form},
        {"GET of a backup", "GET", "getData.php", "", form},
        {"an unknown path", "POST", "deleteAll.php", "level_id=1-2-0", form},
        {"a path outside the game's", "POST", "../saveData.php", save(device, "{}&{}"), form},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new connection for each case keeps one refusal, after which the server may close the
        // connection, from affecting the next request.
        httplib::Client cli("127.0.0.1", server.port());
        auto r = c.method == "GET" ? cli.Get(path(c.endpoint).c_str())
                                   : cli.Post(path(c.endpoint).c_str(), c.body, c.type.c_str());
        ASSERT_TRUE(r) << "no reply";
        // Any 4xx will do, since the exact code differs between kinds of mistake. A 5xx would mean
        // that the bad input got far enough to make the server itself fail.
        EXPECT_GE(r->status, 400);
        EXPECT_LT(r->status, 500);
        EXPECT_EQ(r->body.find("success"), std::string::npos) << r->body;
    }
    EXPECT_TRUE(server.running());
    // The whole JSON is compared, timestamps included, so even a rewrite of the row with an
    // unchanged time would be noticed if it moved "modified".
    EXPECT_EQ(top("1-2-0"), boardBefore);
    EXPECT_EQ(getData(device)->body, backup);
    EXPECT_EQ(pushScore("Kept", "1-2-0", "60")->status, 200) << "and the next good request is served";
}

// Writes arriving together share commits; each is answered only once it is in, and none is lost.
TEST_P(ServerApiTest, ConcurrentWritesAreAllStored) {
    constexpr int kClients = 48;
    // Each thread writes only its own element and the vector never changes size, so no lock is
    // needed.
    std::vector<int> status(kClients, 0);
    std::vector<std::thread> threads;
    for (int i = 0; i < kClients; ++i) {
        // The index is captured by value because the loop variable moves on while the thread is
        // still running.
        threads.emplace_back([&, i] {
            auto r = saveData("concurrent-device-" + std::to_string(1000 + i), "{\"n\":" + std::to_string(i) + "}&{}");
            // -1 marks a request that got no reply. The check is left to the main thread, after
            // the join.
            status[static_cast<std::size_t>(i)] = r ? r->status : -1;
        });
    }
    // All threads must finish before the statuses are read, and the references they captured must
    // outlive them.
    for (auto& t : threads) t.join();
    for (int i = 0; i < kClients; ++i) {
        EXPECT_EQ(status[static_cast<std::size_t>(i)], 200) << i;
        // The number in each backup matches its device, so a write stored under the wrong
        // identifier is caught as well as a lost one.
        EXPECT_EQ(getData("concurrent-device-" + std::to_string(1000 + i))->body,
                  "{\"n\":" + std::to_string(i) + "}&{}");
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, ServerApiTest, ::testing::Values(Backend::Sqlite, Backend::Postgres), backendName);
