/*
 * Runs NetworkAble's form posts against a real loopback HTTP server and checks when its callbacks
 * run and with what text. Each test starts a request routine through call(), then advances frames
 * until an Outcome has caught a callback, because replies are handed over on engine frames and not
 * inside the call. The "/held" route parks a server thread on a gate, which lets a test look at a
 * request that is still out. The gate flag is shared between the test thread and the server
 * threads, so it is read and written under gateMutex.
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

#include "data/NetworkAble.h"
#include "platform/core/GameObject.h"
#include "platform/net/HttpClient.h"
#include "support/LocalHttpServer.h"
#include "support/TestEngine.h"

namespace {

using namespace std::chrono_literals;

// What one callAPI saw: the argument of each callback that ran.
struct Outcome {
    // Vectors instead of plain strings, so that an empty reply still counts as a call and a second
    // call would show up in the comparison.
    std::vector<std::string> successes;
    std::vector<std::string> failures;
    bool any() const { return !successes.empty() || !failures.empty(); }
    // Both callbacks keep a pointer to this Outcome, so it must stay at its address for as long as
    // its routine can still run.
    NetworkAble::TextCallback onSuccess() {
        return [this](const std::string& s) { successes.push_back(s); };
    }
    NetworkAble::TextCallback onFail() {
        return [this](const std::string& s) { failures.push_back(s); };
    }
};

// The engine plus a real web service on 127.0.0.1: "/echo" answers with the form fields it decoded,
// one "name=value" line each in arrival order; "/status" answers with the status and body it is asked
// for; "/held" answers "late" only once the test opens the gate.
class NetworkAbleTest : public zbtest::EngineTest {
protected:
    void SetUp() override {
        // Splits the raw body by hand: httplib keeps parsed parameters in a multimap sorted by
        // name, which would lose the arrival order.
        server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            std::string lines;
            std::size_t pos = 0;
            while (pos < req.body.size()) {
                std::size_t amp = req.body.find('&', pos);
                // The last pair has no '&' after it. For "a=1&b=2" the first pass cuts at 3 and
                // goes on at 4; the second takes the body's end, 7, and moves pos to 8, which ends
                // the loop.
                if (amp == std::string::npos) amp = req.body.size();
                const std::string pair = req.body.substr(pos, amp - pos);
                const std::size_t eq = pair.find('=');
                // Decoding comes after the split, so an escaped '&' or '=' inside a value cannot
                // break the pair apart. The true argument turns '+' into a space.
                lines += httplib::detail::decode_url(pair.substr(0, eq), true) + "=" +
                         httplib::detail::decode_url(pair.substr(eq + 1), true) + "\n";
                pos = amp + 1;
            }
            res.set_content(lines, "text/plain");
        });
        server.Post("/status", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.get_param_value("code"));
            res.set_content(req.get_param_value("body"), "text/plain");
        });
        server.Post("/held", [this](const httplib::Request&, httplib::Response& res) {
            // Counted before the wait, so the test can tell that the request has arrived while its
            // reply is held back.
            ++heldArrived;
            std::unique_lock lock(gateMutex);
            // Waiting releases the mutex, so openGate() can get in. The 5 s bound frees the worker
            // even if the gate is never opened; "late" is then sent anyway.
            gateCv.wait_for(lock, 5s, [this] { return gateOpen; });
            res.set_content("late", "text/plain");
        });
        // The routes are registered before the server starts, and the engine comes last because it
        // is given the running server's address.
        ASSERT_TRUE(local.start());
        startEngine(local.base());
    }
    void TearDown() override {
        // A handler still parked in "/held" would otherwise keep its worker busy for up to 5 s of
        // the shutdown.
        openGate();
        // The engine goes first: its kept-alive connections would hold the server's workers.
        zbtest::EngineTest::TearDown();
        local.stop();
    }

    // Replaces the engine and points host and net at the new objects, so a pointer copied from
    // either one before the call must not be used after it.
    void startEngine(std::string serverUrl) {
        zb::EngineOptions options;
        options.serverUrl = std::move(serverUrl);
        restart(options);
        auto obj = zb::GameObject::create("DataHolder");
        host = obj.get();
        net = &host->addComponent<NetworkAble>();
    }
    void openGate() {
        std::lock_guard lock(gateMutex);
        gateOpen = true;
        gateCv.notify_all();
    }
    // Frames, with a short sleep each so the server thread gets to answer.
    bool stepUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        // The frame cap turns a reply that never comes into a false result instead of a hang,
        // which is why callers assert on it.
        return engine->runUntil(
            [&] {
                std::this_thread::sleep_for(1ms);
                return done();
            },
            maxFrames);
    }
    void call(const std::string& path, const NetworkAble::Fields& fields, Outcome& out) {
        net->startRoutine(net->callAPI(NetworkAble::apiUrl(path), fields, out.onSuccess(), out.onFail()));
    }

    zbtest::LocalHttpServer local;
    // Refers into local, so it has to be declared after it: members are initialised in declaration
    // order.
    httplib::Server& server = local.server;
    // Destroyed before local, since members go in reverse order. The server must therefore be
    // stopped in TearDown, before a handler could touch a dead mutex.
    std::mutex gateMutex;
    std::condition_variable gateCv;
    bool gateOpen = false;
    // Atomic because server threads raise it while the test thread reads it. It is not reset
    // between engine starts, so compare it with an earlier reading.
    std::atomic<int> heldArrived{0};
    zb::GameObject* host = nullptr;
    NetworkAble* net = nullptr;
};

// The slash ending the base and the one starting the path become one. An empty base gives an empty
// URL, not the bare path.
TEST_F(NetworkAbleTest, ApiUrlAppendsThePathToTheConfiguredBase) {
    struct Case {
        std::string base, expected;
    };
    for (const Case& c :
         {Case{"http://scores.example", "http://scores.example/zorvik-brawl2/getListTop.php"},
          Case{"http://h:81/api/", "http://h:81/api/zorvik-brawl2/getListTop.php"}, Case{"", ""}}) {
        SCOPED_TRACE(c.base);
        startEngine(c.base);
        EXPECT_EQ(NetworkAble::apiUrl("/zorvik-brawl2/getListTop.php"), c.expected);
    }
}

// The values hold '&', '=', '%', quotes, spaces and non-ASCII text, so a field left unescaped
// would split or change on the way.
TEST_F(NetworkAbleTest, FieldsArriveInOrderAndTheReplyGoesToOnSuccess) {
    Outcome out;
    call("/echo",
         {{"name", "Ann & Bob"},
          {"level_id", "b1-1-2"},
          {"time", "12.5"},
          {"dataSave", "{\"a\":\"x=y; 100%\"}"},
          {"device_id", "Zoë 🥊"}},
         out);
    EXPECT_FALSE(net->isRequestDone);
    ASSERT_TRUE(stepUntil([&] { return out.any(); }));
    EXPECT_TRUE(net->isRequestDone);
    EXPECT_TRUE(out.failures.empty());
    EXPECT_EQ(out.successes,
              std::vector<std::string>{"name=Ann & Bob\nlevel_id=b1-1-2\ntime=12.5\n"
                                       "dataSave={\"a\":\"x=y; 100%\"}\ndevice_id=Zoë 🥊\n"});
}

// Success means only that a reply came. The status is not looked at, so a caller has to recognise
// an error page by its text.
TEST_F(NetworkAbleTest, AnyHttpReplyIsASuccessWithItsBodyUnchanged) {
    struct Case {
        std::string code, body;
    };
    for (const Case& c :
         {Case{"500", "<b>Fatal error</b> in saveData.php"}, Case{"404", "not here"}, Case{"200", ""}}) {
        SCOPED_TRACE(c.code);
        Outcome out;
        call("/status", {{"code", c.code}, {"body", c.body}}, out);
        ASSERT_TRUE(stepUntil([&] { return out.any(); }));
        EXPECT_EQ(out.successes, std::vector<std::string>{c.body});
        EXPECT_TRUE(out.failures.empty());
        EXPECT_TRUE(net->isRequestDone);
    }
    EXPECT_FALSE(engine->log().contains("error"));
}

TEST_F(NetworkAbleTest, NetworkFailuresCallOnFailWithErrorOnTheNextFrame) {
    const std::string refused = "http://127.0.0.1:" + std::to_string(zbtest::unusedLoopbackPort());

    for (const std::string& base : {refused, std::string()}) {
        SCOPED_TRACE(base.empty() ? "offline" : "refused");
        startEngine(base);
        Outcome out;
        call("/zorvik-brawl2/getData.php", {{"game_id", "zorvik-brawl2"}}, out);
        EXPECT_FALSE(out.any()) << "never inside the call";
        EXPECT_FALSE(net->isRequestDone);
        // Without a base there is no connection to wait for, so one frame is enough; a refused
        // connection may take more.
        if (base.empty()) {
            engine->step();
            EXPECT_TRUE(out.any()) << "offline fails on the very next frame";
        }
        ASSERT_TRUE(stepUntil([&] { return out.any(); }));
        // Both causes give the same fixed text, so a caller cannot tell them apart by it.
        EXPECT_EQ(out.failures, std::vector<std::string>{"Error"});
        EXPECT_TRUE(out.successes.empty());
        EXPECT_TRUE(net->isRequestDone);
        EXPECT_TRUE(engine->log().contains("error"));
    }
}

TEST_F(NetworkAbleTest, MissingCallbacksAreSkipped) {
    startEngine("");
    net->startRoutine(net->callAPI(NetworkAble::apiUrl("/x"), {}, nullptr, nullptr));
    engine->runFrames(2);
    EXPECT_TRUE(net->isRequestDone);
    EXPECT_TRUE(engine->log().contains("error"));
}

// The flag belongs to the component and not to a request, so with two requests out it cannot say
// which one has finished.
TEST_F(NetworkAbleTest, TwoRequestsShareOneFlagAndTheFirstReplySetsIt) {
    Outcome slow, quick;
    call("/held", {}, slow);
    call("/echo", {{"n", "2"}}, quick);
    ASSERT_TRUE(stepUntil([&] { return quick.any(); }));
    EXPECT_TRUE(net->isRequestDone) << "the first reply ends the wait though the other is still out";
    EXPECT_FALSE(slow.any());

    openGate();
    ASSERT_TRUE(stepUntil([&] { return slow.any(); }));
    EXPECT_EQ(slow.successes, std::vector<std::string>{"late"});
    EXPECT_TRUE(net->isRequestDone);
}

TEST_F(NetworkAbleTest, TimeOutFiresAfterTenSecondsOfGameTimeOnlyWhileARequestIsOutstanding) {
    struct Case {
        bool answered;
        float timeScale;
        // 10 s in 600 frames is 60 frames per second; at half speed each frame adds half as much
        // game time, hence 1200.
        std::int64_t dueFrame;  // both routines start before frame 1
    };
    for (const Case& c : {Case{false, 1.0f, 600}, Case{true, 1.0f, 600}, Case{false, 0.5f, 1200}}) {
        SCOPED_TRACE(std::string(c.answered ? "answered" : "outstanding") + " x" +
                     std::to_string(c.timeScale));
        startEngine(local.base());
        engine->time().setScale(c.timeScale);
        Outcome out;
        int timeouts = 0;
        call(c.answered ? "/echo" : "/held", {}, out);
        net->startRoutine(net->timeOut([&] { ++timeouts; }));
        if (c.answered) {
            ASSERT_TRUE(stepUntil([&] { return out.any(); }, 100));
        }
        // Stops one frame short of the due one, so the next step pins the exact frame. Frames run
        // without sleeping here: if the held handler's 5 s of real time ran out first, its reply
        // would end the request.
        engine->runUntil([&] { return engine->time().frame() >= c.dueFrame - 1; }, 2000);
        EXPECT_EQ(timeouts, 0) << "not before 10 s";
        engine->runFrames(1);
        EXPECT_EQ(timeouts, c.answered ? 0 : 1);
        engine->runFrames(120);
        EXPECT_LE(timeouts, 1);
    }
}

TEST_F(NetworkAbleTest, StoppedRequestsNeverCallBack) {
    enum class Stop { DestroyObject, DeactivateObject, DestroyEngine };
    for (const Stop how : {Stop::DestroyObject, Stop::DeactivateObject, Stop::DestroyEngine}) {
        SCOPED_TRACE(static_cast<int>(how));
        startEngine(local.base());
        Outcome out;
        int timeouts = 0;
        call("/held", {{"a", "1"}}, out);
        net->startRoutine(net->timeOut([&] { ++timeouts; }));
        // Waiting for the count to rise makes sure the stop hits a request the server already has,
        // not one still to be sent.
        const int before = heldArrived;
        ASSERT_TRUE(stepUntil([&] { return heldArrived > before; })) << "the request is on the wire";
        switch (how) {
            case Stop::DestroyObject:
                zb::GameObject::destroy(host);
                break;
            case Stop::DeactivateObject:
                host->setActive(false);
                break;
            case Stop::DestroyEngine:
                engine.reset();
                break;
        }
        if (engine) {
            EXPECT_EQ(engine->http().pending(), 0u) << "the request went down with its routine";
            openGate();
            // 700 frames go past the 600 at which the timeout would be due, so this covers the
            // timeout routine as well as the late reply.
            engine->runFrames(700);
        } else {
            openGate();
        }
        EXPECT_FALSE(out.any());
        EXPECT_EQ(timeouts, 0);
        // Closes the gate again, so that the next way of stopping also starts with its reply held
        // back.
        std::lock_guard lock(gateMutex);
        gateOpen = false;
    }
}

}  // namespace
