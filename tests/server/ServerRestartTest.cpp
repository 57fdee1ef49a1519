/*
 * Restarts a real server process on each storage backend and reads back what it had acknowledged,
 * first after SIGTERM and then after SIGKILL. The second half adds to the score the first half
 * stored, so the steps depend on their order.
 */
#include "server/ServerFixture.h"

using namespace zbtest;

namespace {
class ServerRestartTest : public ServerTest {};
}  // namespace

// Whatever the server acknowledged is there after a clean stop and after SIGKILL.
TEST_P(ServerRestartTest, AcknowledgedWritesSurviveAStopAndAKill) {
    const std::string device = "restart-device-0001";
    ASSERT_EQ(saveData(device, "{\"a\":1}&{\"b\":2}")->status, 200);
    ASSERT_EQ(pushScore("Ann", "1-1-0", "100")->status, 200);
    EXPECT_EQ(server.stop(), 0) << "SIGTERM is a clean stop";

    startServer();
    EXPECT_EQ(getData(device)->body, "{\"a\":1}&{\"b\":2}");
    ASSERT_EQ(top("1-1-0").size(), 1u);

    ASSERT_EQ(pushScore("Bo", "1-1-0", "150")->status, 200);
    ASSERT_EQ(saveData(device, "{\"a\":3}&{\"b\":4}")->status, 200);
    server.killHard();

    startServer();
    const auto rows = top("1-1-0");
    // Ann's 100 dates from before the first stop, and Bo's later 150 must rank above it.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["name"], "Bo");
    EXPECT_EQ(getData(device)->body, "{\"a\":3}&{\"b\":4}");
}

INSTANTIATE_TEST_SUITE_P(Backends, ServerRestartTest, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         backendName);
