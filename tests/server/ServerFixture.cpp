/*
 * Prepares the database and server for a test case and turns the game's calls into HTTP requests.
 * SetUp() starts a PostgreSQL cluster first if the parameter asks for one, because startServer()
 * takes the database argument from it. The request helpers encode their fields and go through
 * post(), which reads the port afresh, so they keep working after a restart.
 */
#include "server/ServerFixture.h"

#include "platform/net/HttpClient.h"

namespace zbtest {

void ServerTest::SetUp() {
    ASSERT_FALSE(dir.path().empty());
    if (GetParam() == Backend::Postgres) {
        pg = std::make_unique<PostgresCluster>();
        std::string error;
        ASSERT_TRUE(pg->start(error)) << error;
    }
    startServer();
}

std::string ServerTest::dbArg() const {
    // A null pg means SQLite. The path is the same for the whole case, so a restarted server finds
    // the earlier data.
    return pg ? pg->uri() : (dir.path() / "scores.sqlite3").string();
}

void ServerTest::startServer(std::vector<std::string> extra) {
    // Does nothing on the first call, when no server is running yet.
    server.stop();
    std::vector<std::string> args{"--db", dbArg(), "--rate", "0", "--threads", "16"};
    // Extra options follow the defaults, so "--rate 0.5" comes after "--rate 0"; cases that set a
    // limit rely on the later one counting.
    args.insert(args.end(), extra.begin(), extra.end());
    std::string error;
    ASSERT_TRUE(server.start(args, dir.path() / "server.log", error)) << error;
}

httplib::Result ServerTest::post(const std::string& p, const std::string& body, const std::string& type) {
    httplib::Client cli("127.0.0.1", server.port());
    cli.set_read_timeout(10, 0);
    cli.set_tcp_nodelay(true);
    return cli.Post(p.c_str(), body, type.c_str());
}

std::string ServerTest::encode(const std::vector<std::pair<std::string, std::string>>& fields) {
    // The game's own encoder, so the server is held to exactly what the game sends.
    return zb::HttpClient::encodeForm(fields);
}

httplib::Result ServerTest::pushScore(const std::string& name, const std::string& levelId, const std::string& time) {
    return post(path("pushHightScore.php"), encode({{"name", name}, {"level_id", levelId}, {"time", time}}));
}

httplib::Result ServerTest::saveData(const std::string& deviceId, const std::string& data) {
    return post(path("saveData.php"),
                encode({{"game_id", "zorvik-brawl2"}, {"device_id", deviceId}, {"dataSave", data}}));
}

httplib::Result ServerTest::getData(const std::string& deviceId) {
    return post(path("getData.php"), encode({{"game_id", "zorvik-brawl2"}, {"device_id", deviceId}}));
}

nlohmann::json ServerTest::top(const std::string& levelId) {
    auto r = post(path("getListTop.php"), encode({{"level_id", levelId}}));
    // ASSERT macros cannot be used in a function that returns a value, so the failure is recorded
    // and an empty array lets the caller carry on.
    if (!r || r->status != 200) {
        ADD_FAILURE() << "getListTop failed";
        return nlohmann::json::array();
    }
    return nlohmann::json::parse(r->body);
}

std::string backendName(const ::testing::TestParamInfo<Backend>& info) {
    // The result becomes part of the test's name, where only letters, digits and underscores are
    // allowed.
    return info.param == Backend::Sqlite ? "Sqlite" : "Postgres";
}

}  // namespace zbtest
