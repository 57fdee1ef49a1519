/*
 * Drives zb::HttpClient against an HTTP server running in the same process. A test posts a form,
 * then polls the client by hand until the callback has filled a local variable, so callbacks run
 * on the test's own thread and can write captured locals without a lock. The server's handlers run
 * on worker threads, which is why what they share with the test is a mutex-guarded gate and an
 * atomic counter. The gate lets a test keep a reply back for as long as it needs. Teardown has a
 * fixed order: gate, client, server.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>

#include "platform/core/Engine.h"
#include "platform/net/HttpClient.h"
#include "support/LocalHttpServer.h"

namespace {

using Fields = zb::HttpClient::Fields;

// Splits at '&' and '=' before decoding, so an encoded separator inside a value survives. "a=1&b"
// gives {"a","1"} and {"b",""}. A trailing '&' yields one more pair of empty strings, which a
// comparison with the sent fields would show.
Fields decodeForm(const std::string& body) {
    Fields out;
    std::size_t pos = 0;
    // The <= lets a last empty piece through; the separate test for an empty body keeps that from
    // turning into one empty pair.
    while (pos <= body.size() && !body.empty()) {
        std::size_t amp = body.find('&', pos);
        if (amp == std::string::npos) amp = body.size();
        const std::string pair = body.substr(pos, amp - pos);
        const std::size_t eq = pair.find('=');
        out.emplace_back(
            httplib::detail::decode_url(pair.substr(0, eq), true),
            eq == std::string::npos ? "" : httplib::detail::decode_url(pair.substr(eq + 1), true));
        pos = amp + 1;
    }
    return out;
}

class HttpClientTest : public ::testing::Test {
protected:
    // The routes are in place before start(), so no worker looks one up while the table changes. A
    // failed ASSERT here makes gtest skip the test body, but TearDown still runs.
    void SetUp() override {
        server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.body, "text/plain");
        });
        server.Post("/status", [](const httplib::Request& req, httplib::Response& res) {
            // The parameters come out of the posted form body, so this handler depends on the
            // client sending the form content type as well as the fields.
            res.status = std::stoi(req.get_param_value("code"));
            res.set_content(req.get_param_value("body"), "text/plain");
        });
        server.Post("/held", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(gateMutex);
            // Waiting releases the mutex, so openGate() can take it. The predicate covers a gate
            // that is already open and spurious wake-ups; the five seconds free the worker if
            // nobody opens it.
            gateCv.wait_for(lock, std::chrono::seconds(5), [this] { return gateOpen; });
            res.set_content("late", "text/plain");
        });
        // A server that sends a reply of the asked size without holding it.
        server.Post("/huge", [](const httplib::Request& req, httplib::Response& res) {
            const std::size_t total = std::stoull(req.get_param_value("bytes"));
            res.set_content_provider(total, "text/plain", [](std::size_t offset, std::size_t length,
                                                             httplib::DataSink& sink) {
                static const std::string block(64 * 1024, 'x');
                (void)offset;
                // The provider is called again with the remaining length until the total is sent:
                // 1 MiB + 1 byte goes out as 16 full blocks and then a single byte. A failed write
                // returns false, which ends the sending once the client has hung up.
                return sink.write(block.data(), std::min(length, block.size()));
            });
        });
        server.Post("/count", [this](const httplib::Request&, httplib::Response& res) {
            // Counted before the reply is filled in, so a test that has seen the reply also sees
            // the count.
            ++counted;
            res.set_content("success", "text/plain");
        });
        ASSERT_TRUE(web.start());
    }
    // The gate opens first, because a worker still waiting in /held would otherwise stay busy
    // until its own time limit.
    void TearDown() override {
        openGate();
        // The client's kept-alive connections would hold the server's workers until they time out.
        client.reset();
        web.stop();
    }

    std::string url(const std::string& path) const {
        return web.url(path);
    }
    // The flag changes under the mutex, so a handler between its check and its wait can't miss the
    // notification. Opening twice does no harm, and TearDown relies on that.
    void openGate() {
        std::lock_guard lock(gateMutex);
        gateOpen = true;
        gateCv.notify_all();
    }
    // Polls as the engine's frames would, until the predicate holds or the time is up.
    bool pollUntil(const std::function<bool()>& done, int maxMs = 3000) {
        // Counts rounds, not time: each sleeps at least 1 ms, so the real wait may exceed maxMs.
        // The check after the loop catches what the last poll delivered.
        for (int ms = 0; ms < maxMs; ++ms) {
            if (done()) return true;
            client->poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    zbtest::LocalHttpServer web;
    // Refers into web, so it has to be declared after it.
    httplib::Server& server = web.server;
    // The handlers reach the gate and the counter through this. These members are destroyed before
    // web, so the server has to be stopped in TearDown, while they still exist.
    std::mutex gateMutex;
    std::condition_variable gateCv;
    bool gateOpen = false;
    std::atomic<int> counted{0};
    // Optional so that TearDown can destroy the client ahead of the server.
    std::optional<zb::HttpClient> client{std::in_place};
};

TEST_F(HttpClientTest, FieldsArriveEncodedAndInOrder) {
    const Fields fields = {
        {"name", "Ann & Bob = friends"}, {"level_id", "1-1"}, {"time", "12.5"},
        {"note", "Zoë 100% 🥊 +/?#"}, {"empty", ""},       {"a key", "x"},
    };
    std::optional<zb::HttpResponse> got;
    client->postForm(url("/echo"), fields, [&](const zb::HttpResponse& r) { got = r; });
    ASSERT_TRUE(pollUntil([&] { return got.has_value(); }));
    EXPECT_FALSE(got->networkError) << got->error;
    EXPECT_EQ(got->status, 200);
    // /echo returns the body as it was sent, so this checks the client's own encoding. The fields
    // are compared as a list, which makes order and the empty value count too.
    EXPECT_EQ(decodeForm(got->body), fields);
}

TEST_F(HttpClientTest, ErrorStatusIsAReplyNotANetworkError) {
    struct Case {
        std::string code, body;
    };
    for (const Case& c : {Case{"500", "server exploded"}, Case{"404", "<h1>missing</h1>"}, Case{"200", ""}}) {
        SCOPED_TRACE(c.code);
        std::optional<zb::HttpResponse> got;
        client->postForm(url("/status"), {{"code", c.code}, {"body", c.body}},
                         [&](const zb::HttpResponse& r) { got = r; });
        ASSERT_TRUE(pollUntil([&] { return got.has_value(); }));
        EXPECT_FALSE(got->networkError);
        EXPECT_EQ(got->status, std::stol(c.code));
        EXPECT_EQ(got->body, c.body);
    }
}

// The targets fail in different ways: an empty address, a port nobody listens on, and text that is
// no address.
TEST_F(HttpClientTest, FailuresAreReportedFromPollNeverInsideTheCall) {
    for (const std::string& target :
         {std::string(), "http://127.0.0.1:" + std::to_string(zbtest::unusedLoopbackPort()) + "/x",
          std::string("not a url at all")}) {
        SCOPED_TRACE(target);
        int calls = 0;
        zb::HttpResponse got;
        client->postForm(target, {{"a", "1"}}, [&](const zb::HttpResponse& r) {
            ++calls;
            got = r;
        });
        // Must be checked before the first poll; a callback run inside postForm would already have
        // counted.
        EXPECT_EQ(calls, 0);
        ASSERT_TRUE(pollUntil([&] { return calls > 0; }));
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(got.networkError);
        EXPECT_FALSE(got.error.empty());
        EXPECT_EQ(client->pending(), 0u);
    }
}

TEST_F(HttpClientTest, TotalTimeoutEndsARequestTheServerNeverAnswers) {
    // The connection itself succeeds, so the total limit has to end the request. 200 ms lies well
    // under both the handler's 5 s hold and pollUntil's 3 s.
    client->setOptions({.connectTimeoutMs = 1000, .totalTimeoutMs = 200});
    std::optional<zb::HttpResponse> got;
    const auto began = std::chrono::steady_clock::now();
    client->postForm(url("/held"), {}, [&](const zb::HttpResponse& r) { got = r; });
    ASSERT_TRUE(pollUntil([&] { return got.has_value(); }));
    EXPECT_TRUE(got->networkError);
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(2));
}

TEST_F(HttpClientTest, ACallbackMayStartTheNextRequest) {
    std::vector<std::string> replies;
    client->postForm(url("/echo"), {{"step", "1"}}, [&](const zb::HttpResponse& r) {
        replies.push_back(r.body);
        client->postForm(url("/echo"), {{"step", "2"}},
                         [&](const zb::HttpResponse& r2) { replies.push_back(r2.body); });
        client->postForm("", {}, [&](const zb::HttpResponse&) { replies.push_back("offline"); });
    });
    ASSERT_TRUE(pollUntil([&] { return replies.size() == 3; }));
    EXPECT_EQ(replies[0], "step=1");
    // The offline failure waits for a later poll; the order of the last two is not fixed.
    EXPECT_TRUE((replies[1] == "step=2" && replies[2] == "offline") ||
                (replies[1] == "offline" && replies[2] == "step=2"));
}

TEST_F(HttpClientTest, CancelledRequestsNeverCallBack) {
    int calls = 0;
    const auto offline = client->postForm("", {}, [&](const zb::HttpResponse&) { ++calls; });
    const auto held = client->postForm(url("/held"), {}, [&](const zb::HttpResponse&) { ++calls; });
    bool kept = false;
    client->postForm(url("/echo"), {{"k", "v"}}, [&](const zb::HttpResponse&) { kept = true; });
    // Cancels a failure that is waiting to be reported; the second attempt returns false because
    // the id is no longer outstanding.
    EXPECT_TRUE(client->cancel(offline));
    EXPECT_FALSE(client->cancel(offline));
    client->poll();  // the held request is now in flight
    EXPECT_TRUE(client->cancel(held));
    openGate();
    ASSERT_TRUE(pollUntil([&] { return kept; }));
    // The gate is open now, so the late reply may still arrive; these extra polls give a wrongly
    // kept callback the chance to run.
    for (int i = 0; i < 50; ++i) {
        client->poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(client->pending(), 0u);
}

// Two failures reported by the same poll: the first callback tears down what the second one
// belongs to (a scene change, say), so the second must not run any more.
TEST_F(HttpClientTest, CancellingFromACallbackStopsLaterCallbacksOfTheSamePoll) {
    for (const bool all : {false, true}) {
        SCOPED_TRACE(all ? "cancelAll" : "cancel");
        // Captured by reference and filled in after the first post. The first callback sees the
        // real id because it runs in poll(), not in postForm.
        zb::HttpClient::RequestId second = 0;
        std::vector<std::string> ran;
        client->postForm("", {}, [&](const zb::HttpResponse&) {
            ran.push_back("first");
            if (all) {
                client->cancelAll();
            } else {
                EXPECT_TRUE(client->cancel(second));
            }
        });
        second = client->postForm("", {}, [&](const zb::HttpResponse&) { ran.push_back("second"); });
        client->poll();
        // A second poll shows that the other callback was dropped and not merely put off.
        client->poll();
        EXPECT_EQ(ran, std::vector<std::string>{"first"});
        EXPECT_EQ(client->pending(), 0u);
    }
}

TEST_F(HttpClientTest, DestroyingTheClientDropsOutstandingRequests) {
    int calls = 0;
    {
        zb::HttpClient local;
        local.postForm(url("/held"), {}, [&](const zb::HttpResponse&) { ++calls; });
        local.poll();                                                       // in flight
        local.postForm("", {}, [&](const zb::HttpResponse&) { ++calls; });  // failure not yet reported
    }
    EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientTest, AtExitRequestsInFlightGetAShortWaitThenAreDropped) {
    // Posted and never polled, as a score upload is when the player quits in the same frame.
    int calls = 0;
    client->postForm(url("/count"), {{"time", "42"}}, [&](const zb::HttpResponse& r) {
        ++calls;
        EXPECT_EQ(r.body, "success");
    });
    // Returns how many requests are still unfinished when the wait ends, and runs the callbacks of
    // those that did finish.
    EXPECT_EQ(client->finishInFlight(2000), 0u);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(counted, 1);

    // A server that holds its reply is given up on when the wait runs out.
    client->postForm(url("/held"), {}, [&](const zb::HttpResponse&) { ++calls; });
    EXPECT_EQ(client->finishInFlight(100), 1u);
    EXPECT_EQ(calls, 1);
    client->cancelAll();
}

TEST_F(HttpClientTest, ClosingTheGameDeliversAnUploadStillOnItsWay) {
    std::optional<zb::Engine> engine{std::in_place};
    engine->http().postForm(url("/count"), {{"name", "Ada"}}, [](const zb::HttpResponse&) {});
    // No frame has been stepped, so the upload has to be completed by the engine's destruction.
    engine.reset();
    EXPECT_EQ(counted, 1);
}

}  // namespace

// ru_maxrss is a high-water mark, in kilobytes on Linux. It does not fall when memory is freed, so
// the test compares growth from an earlier reading.
long peakMemoryKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A broken or hostile server sends more than any reply of the web service: the reply is cut off at
// the client's limit and counts as a network failure, and the memory stays small while it comes.
TEST_F(HttpClientTest, AReplyOverTheLimitIsCutOffAsANetworkFailure) {
    const long peakBefore = peakMemoryKb();
    struct Case {
        std::size_t bytes;
        bool fails;
    };
    // The limit is inclusive: 1048576 bytes pass, one more fails.
    for (const Case c : {Case{64u << 20, true}, Case{(1u << 20) + 1, true}, Case{1u << 20, false}}) {
        SCOPED_TRACE(c.bytes);
        std::optional<zb::HttpResponse> got;
        client->postForm(url("/huge"), {{"bytes", std::to_string(c.bytes)}}, [&](const zb::HttpResponse& r) {
            got = r;
        });
        ASSERT_TRUE(pollUntil([&] { return got.has_value(); }, 10000));
        EXPECT_EQ(got->networkError, c.fails);
        if (c.fails) {
            EXPECT_NE(got->error.find("longer than 1048576 bytes"), std::string::npos) << got->error;
            EXPECT_TRUE(got->body.empty());
        } else {
            EXPECT_EQ(got->body.size(), c.bytes);
        }
    }
    // The server shares this process but sends from one 64 KB block, so growth beyond 16 MB would
    // point to the client storing the reply.
    EXPECT_LT(peakMemoryKb() - peakBefore, 16 * 1024) << "a 64 MB reply was held in memory";
    const std::string reply(5000, 'r');
    EXPECT_LE(zb::HttpClient::forLog(reply).size(), 220u);
    EXPECT_EQ(zb::HttpClient::forLog("short"), "short");
}
