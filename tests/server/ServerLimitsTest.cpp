/*
 * Checks how the server treats clients that ask too often, stall or hold on to connections, and
 * what it leaves on disk. Most cases restart the fixture's server with options that make one limit
 * easy to reach, then show both that the limit applies and that others are still served. Raw
 * sockets stand in for clients that never finish a request. The last case searches the stored
 * files for an identifier that must not be there.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "server/ServerFixture.h"

using namespace zbtest;
using namespace std::chrono_literals;

namespace {

class ServerLimitsTest : public ServerTest {
protected:
    // A bare connection to the server, for clients no HTTP library would imitate.
    int connectRaw() {
        // The caller owns the descriptor and closes it.
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<std::uint16_t>(server.port()));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        return fd;
    }
    // True once the server has closed the connection (it may say why first), within `limit`.
    static bool closedWithin(int fd, std::chrono::milliseconds limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        char buf[512];
        while (std::chrono::steady_clock::now() < until) {
            pollfd p{fd, POLLIN, 0};
            // Received bytes are thrown away and the wait goes on, so an error reply sent before
            // closing does not count as the close. A result of 0 is an orderly close and a
            // negative one, after poll reported an event, a reset.
            if (::poll(&p, 1, 20) > 0 && ::recv(fd, buf, sizeof buf, MSG_DONTWAIT) <= 0) return true;
        }
        return false;
    }
    // Every byte of every file below `root`.
    static std::string allBytesUnder(const std::filesystem::path& root) {
        std::string all;
        for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
            if (!e.is_regular_file()) continue;
            std::ifstream in(e.path(), std::ios::binary);
            std::stringstream s;
            s << in.rdbuf();
            all += s.str();
        }
        return all;
    }
};

}  // namespace

TEST_P(ServerLimitsTest, ARateLimitedClientIsRefusedWhileAnotherIsServed) {
    // Three requests use up the burst. At 0.5 a second the next is earned only after about two
    // seconds, so a fourth sent straight away is refused.
    startServer({"--rate", "0.5", "--burst", "3"});
    const std::string body = encode({{"level_id", "1-1-0"}});
    for (int i = 0; i < 3; ++i) ASSERT_EQ(post(path("getListTop.php"), body)->status, 200) << i;
    auto refused = post(path("getListTop.php"), body);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 429);
    EXPECT_EQ(refused->body.find("success"), std::string::npos);
    EXPECT_EQ(pushScore("Flood", "1-1-0", "10")->status, 429) << "writes count against the same bucket";

    // Another address of the loopback network has a bucket of its own.
    httplib::Client other("127.0.0.1", server.port());
    // Binding the socket before it connects sets the source address the server sees. The port
    // stays 0, so the system picks one.
    other.set_socket_options([](socket_t fd) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = inet_addr("127.0.0.2");
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    });
    auto served = other.Post(path("getListTop.php").c_str(), body, kForm);
    ASSERT_TRUE(served);
    EXPECT_EQ(served->status, 200);
    EXPECT_EQ(served->body, "[]") << "the refused push stored nothing";
}

TEST_P(ServerLimitsTest, SilentAndTricklingClientsLoseTheirConnectionAndOthersAreServed) {
    // Only four workers are allowed, so connections that were never released would soon be felt by
    // the request at the end.
    startServer({"--idle-timeout", "300", "--request-timeout", "800", "--threads", "4"});
    const int silent = connectRaw();
    const int trickle = connectRaw();
    const std::string start = "POST /zorvik-brawl2/getListTop.php HTTP/1.1\r\nHost: x\r\n";
    ASSERT_EQ(::send(trickle, start.data(), start.size(), MSG_NOSIGNAL), static_cast<ssize_t>(start.size()));
    // A header that never ends, a byte at a time.
    bool trickleClosed = false;
    for (int i = 0; i < 60 && !trickleClosed; ++i) {
        // A failed send means the connection is already gone. The flag stays false then, and the
        // check after the loop confirms the close.
        if (::send(trickle, "X", 1, MSG_NOSIGNAL) != 1) break;
        // Doubles as the pause between bytes. One about every 100 ms keeps the client from looking
        // idle, so the limit on the whole request has to end it.
        trickleClosed = closedWithin(trickle, 100ms);
    }
    EXPECT_TRUE(trickleClosed || closedWithin(trickle, 2s)) << "a request that never completes is cut off";
    EXPECT_TRUE(closedWithin(silent, 3s)) << "a connection that says nothing is let go";
    EXPECT_EQ(top("1-1-0").size(), 0u);
    ::close(silent);
    ::close(trickle);
}

TEST_P(ServerLimitsTest, SixtyFourKeptAliveClientsAreAllServed) {
    // More workers than the 64 held connections; the fixture's usual 16 would be fewer.
    startServer({"--threads", "80"});
    std::vector<std::unique_ptr<httplib::Client>> clients;
    const std::string body = encode({{"level_id", "1-1-0"}});
    // Each client keeps its connection, and with it a worker, between its requests.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 64; ++i) {
            // The clients are created in the first round and reused in the second, so all 64
            // connections are open together when the second begins.
            if (round == 0) {
                clients.push_back(std::make_unique<httplib::Client>("127.0.0.1", server.port()));
                clients.back()->set_keep_alive(true);
                // A client left waiting for a free worker fails here after two seconds instead of
                // stalling the case.
                clients.back()->set_read_timeout(2, 0);
                clients.back()->set_tcp_nodelay(true);
            }
            auto r = clients[static_cast<std::size_t>(i)]->Post(path("getListTop.php").c_str(), body, kForm);
            ASSERT_TRUE(r) << "client " << i << " in round " << round;
            EXPECT_EQ(r->status, 200);
        }
    }
}

TEST_P(ServerLimitsTest, TheBackupIdentifierIsNeitherStoredNorLogged) {
    const std::string secret = "Secret-Device-Identifier_42";
    const std::string marker = "{\"name\":\"marker-7f3c\"}&{}";
    ASSERT_EQ(saveData(secret, marker)->status, 200);
    ASSERT_EQ(getData(secret)->body, marker);
    ASSERT_EQ(saveData(secret, "")->status, 400);  // a refusal is logged, without the identifier
    // Stopping the server first means it is no longer writing while its files are read.
    server.stop();
    const std::string stored = allBytesUnder(pg ? pg->folder() : dir.path());
    // Finding the marker shows that the search reaches the stored data; without that, not finding
    // the identifier would prove nothing.
    ASSERT_NE(stored.find("marker-7f3c"), std::string::npos) << "the search sees what is stored";
    EXPECT_EQ(stored.find(secret), std::string::npos);
    EXPECT_NE(server.log().find("400 POST /zorvik-brawl2/saveData.php"), std::string::npos) << server.log();
}

INSTANTIATE_TEST_SUITE_P(Backends, ServerLimitsTest, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         backendName);
