/*
 * Checks when coroutine routines run, by comparing the frame numbers they record with the expected
 * ones. A test passes a routine to startRoutine() on a Host, which runs it up to its first wait,
 * then advances the engine with step() or runFrames() and reads the Trace. Routines hold their
 * Trace by reference, so it must outlive them or they must be stopped first. The expected numbers
 * rest on 60 frames to a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "support/TestEngine.h"

using namespace zb;

namespace {

// Adds nothing to Component; it is there because routines are started on a component and stop with
// its object.
struct Host : Component {};

// Routines record the frame at which each step ran.
struct Trace {
    // Engine frame numbers in the order the marks ran; countDown adds -1 as an end marker, which
    // is not a frame.
    std::vector<std::int64_t> frames;
    void mark() { frames.push_back(Engine::current().time().frame()); }
};

Routine waitSeconds(Trace& t, float s) {
    t.mark();
    co_await Wait(s);
    t.mark();
}
Routine waitRealtime(Trace& t, float s) {
    t.mark();
    co_await WaitRealtime(s);
    t.mark();
}
Routine nextFrame(Trace& t) {
    t.mark();
    co_await NextFrame{};
    t.mark();
}
// Takes the flag by reference so that the predicate sees later changes; the variable must
// therefore outlive the routine.
Routine waitUntil(Trace& t, const bool& flag) {
    t.mark();
    auto w = WaitUntil([&flag] { return flag; });
    co_await w;
    t.mark();
}
// Marks after each second, not at the start: from 2 to 0 gives frames 60 and 120, then -1. With
// from equal to to, the loop is skipped and -1 is added without any wait.
Routine countDown(Trace& t, int from, int to) {
    int s = from;
    while (s > to) {
        co_await Wait(1.0f);
        --s;
        t.mark();
    }
    t.frames.push_back(-1);  // finished
}
Routine child(Trace& t, bool wait) {
    if (wait) co_await Wait(0.5f);
    t.mark();
}
// Marks after the child has marked, so two equal frames show that the parent resumed in the frame
// in which its child ended.
Routine parent(Trace& t, bool childWaits) {
    co_await child(t, childWaits);
    t.mark();
}

class RoutineTest : public zbtest::EngineTest {
protected:
    // Created on first use and shared by later calls in the same test. The pointer in h is not
    // looked up again, so the test that destroys objects builds its own instead of using this one.
    Host& host() {
        if (!obj) obj = GameObject::create("host");
        if (!h) h = &obj->addComponent<Host>();
        return *h;
    }
    Ref<GameObject> obj;
    Host* h = nullptr;
};

}  // namespace

// The scheduling rules, one row each: frames are counted from the frame the routine started in.
TEST_F(RoutineTest, SemanticsTable) {
    struct Row {
        const char* name;
        std::function<Routine(Trace&)> make;
        // Must reach the last expected offset; the frames beyond it would expose a mark that comes
        // too often. With 0, everything has to happen inside startRoutine().
        int runFrames;
        std::vector<std::int64_t> expectedOffsets;  // frame of each mark minus the start frame
    };
    // Static, so the row's lambda can use it without a capture and the routine's reference to it
    // stays valid.
    static bool flag = false;
    std::vector<Row> rows = {
        {"runs at once up to the first wait", [](Trace& t) { return waitSeconds(t, 100.0f); }, 5, {0}},
        {"Wait(0) still lasts until the next frame", [](Trace& t) { return waitSeconds(t, 0.0f); }, 3, {0, 1}},
        {"Wait(1) at 60 fps ends 60 frames later", [](Trace& t) { return waitSeconds(t, 1.0f); }, 70, {0, 60}},
        {"Wait(0.5)", [](Trace& t) { return waitSeconds(t, 0.5f); }, 70, {0, 30}},
        {"Wait(0.3f), a hair above 0.3, still 18 frames", [](Trace& t) { return waitSeconds(t, 0.3f); }, 30, {0, 18}},
        {"NextFrame", [](Trace& t) { return nextFrame(t); }, 3, {0, 1}},
        {"WaitRealtime(1)", [](Trace& t) { return waitRealtime(t, 1.0f); }, 70, {0, 60}},
        {"WaitUntil already true waits a frame", [](Trace& t) { flag = true; return waitUntil(t, flag); }, 3, {0, 1}},
        {"countdown with start equal to end finishes inside the call", [](Trace& t) { return countDown(t, 3, 3); }, 0, {-1}},
        {"countdown of 2 s", [](Trace& t) { return countDown(t, 2, 0); }, 130, {60, 120, -1}},
        {"child that never waits resumes its parent inline", [](Trace& t) { return parent(t, false); }, 0, {0, 0}},
        {"child that waits resumes its parent when it ends", [](Trace& t) { return parent(t, true); }, 40, {30, 30}},
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.name);
        Trace t;
        // Read before the start, because the first mark falls in this same frame and must give
        // offset 0.
        const auto start = engine->time().frame();
        host().startRoutine(row.make(t));
        engine->runFrames(row.runFrames);
        std::vector<std::int64_t> offsets;
        // The end marker passes through unchanged: with start 200, the frames 260, 320, -1 become
        // 60, 120, -1.
        for (auto f : t.frames) offsets.push_back(f < 0 ? -1 : f - start);
        EXPECT_EQ(offsets, row.expectedOffsets);
        // The first row's 100 s wait is still pending here and refers to t, which dies at the end
        // of this pass.
        host().stopAllRoutines();
    }
}

TEST_F(RoutineTest, ScaledWaitFollowsTimeScale) {
    struct Case {
        float scale;
        // At scale 0.5 each frame adds half of 1/60 s, so one second takes 120 frames; at 0 no
        // scaled time passes at all.
        std::int64_t framesForOneSecond;  // -1: never
    };
    for (Case c : {Case{1.0f, 60}, Case{0.5f, 120}, Case{0.0f, -1}}) {
        SCOPED_TRACE(c.scale);
        engine->time().setScale(c.scale);
        Trace t;
        const auto start = engine->time().frame();
        host().startRoutine(waitSeconds(t, 1.0f));
        engine->runFrames(300);
        if (c.framesForOneSecond < 0) {
            // The one mark is from the start, before the wait.
            EXPECT_EQ(t.frames.size(), 1u);
        } else {
            ASSERT_EQ(t.frames.size(), 2u);
            EXPECT_EQ(t.frames[1] - start, c.framesForOneSecond);
        }
        host().stopAllRoutines();
    }
}

TEST_F(RoutineTest, RealtimeWaitRunsWhilePaused) {
    engine->time().setScale(0.0f);
    Trace t;
    host().startRoutine(waitRealtime(t, 0.5f));
    // Half a second is 30 frames; one more leaves a margin.
    engine->runFrames(31);
    EXPECT_EQ(t.frames.size(), 2u);
}

TEST_F(RoutineTest, StartedDuringAFrameFirstResumesInTheNext) {
    // A routine started from inside another routine's resume must not also be resumed in that pass.
    Trace inner;
    // The coroutine is a static function with parameters rather than a capturing lambda:
    // parameters live in the coroutine frame, while captures would die with the lambda object.
    struct Starter {
        static Routine outer(Host& h, Trace& in) {
            co_await NextFrame{};
            h.startRoutine(nextFrame(in));
        }
    };
    host().startRoutine(Starter::outer(host(), inner));
    engine->step();
    // The inner routine has made its opening mark during the outer one's resume; a second entry
    // here would mean it was resumed again in the same pass.
    ASSERT_EQ(inner.frames.size(), 1u);
    engine->step();
    ASSERT_EQ(inner.frames.size(), 2u);
    EXPECT_EQ(inner.frames[1] - inner.frames[0], 1);
}

TEST_F(RoutineTest, StopOneAndStopAll) {
    Trace a, b, c;
    auto ha = host().startRoutine(waitSeconds(a, 0.1f));
    host().startRoutine(waitSeconds(b, 0.1f));
    host().stopRoutine(ha);
    EXPECT_FALSE(host().isRoutineRunning(ha));
    engine->runFrames(10);
    // Only the mark made at the start; 0.1 s is 6 frames, so within these 10 the routine that was
    // not stopped has finished.
    EXPECT_EQ(a.frames.size(), 1u);
    EXPECT_EQ(b.frames.size(), 2u);

    host().startRoutine(waitSeconds(a, 0.1f));
    host().startRoutine(waitSeconds(c, 0.1f));
    host().stopAllRoutines();
    engine->runFrames(10);
    // One mark from the stopped first run and one from the start of the second, neither of which
    // got past its wait.
    EXPECT_EQ(a.frames.size(), 2u);
    EXPECT_EQ(c.frames.size(), 1u);
    EXPECT_EQ(engine->routines().count(), 0u);
}

TEST_F(RoutineTest, RoutineMayStopItself) {
    struct Self {
        static Routine run(Host& h, Trace& t) {
            co_await NextFrame{};
            t.mark();
            h.stopAllRoutines();
            t.mark();  // runs on to the next suspension; the frame is freed after the resume
            co_await NextFrame{};
            t.mark();
        }
    };
    Trace t;
    host().startRoutine(Self::run(host(), t));
    engine->runFrames(5);
    // Both marks around the stop count, and the one after the next wait never comes.
    EXPECT_EQ(t.frames.size(), 2u);
    EXPECT_EQ(engine->routines().count(), 0u);
}

TEST_F(RoutineTest, DeactivationAndDestructionStopRoutines) {
    auto parentObj = GameObject::create("parent");
    auto childObj = GameObject::create("child", parentObj.get());
    auto& onChild = childObj->addComponent<Host>();
    Trace t1, t2;
    onChild.startRoutine(waitSeconds(t1, 0.5f));
    parentObj->setActive(false);  // deactivating an ancestor stops the child's routines too
    // Reactivating must not revive the routine: 60 frames are twice what its wait needs, yet only
    // the opening mark is there.
    parentObj->setActive(true);
    engine->runFrames(60);
    EXPECT_EQ(t1.frames.size(), 1u);

    onChild.startRoutine(waitSeconds(t2, 0.5f));
    GameObject::destroy(parentObj.get());
    engine->runFrames(60);
    EXPECT_EQ(t2.frames.size(), 1u);
    // Destroying the parent takes the child with it, and the reference held here then tests as
    // false.
    EXPECT_FALSE(childObj);
    EXPECT_EQ(engine->routines().count(), 0u);
}

TEST_F(RoutineTest, InactiveObjectRefusesToStartRoutines) {
    host();
    obj->setActive(false);
    Trace t;
    // Calling waitSeconds() only creates the coroutine; its body runs once startRoutine() accepts
    // it. A refusal gives a handle that tests as false and leaves not even the opening mark.
    EXPECT_FALSE(host().startRoutine(waitSeconds(t, 0.1f)));
    EXPECT_TRUE(t.frames.empty());
    EXPECT_TRUE(engine->log().contains("inactive"));
}

TEST_F(RoutineTest, ExceptionInARoutineIsLoggedNotThrown) {
    struct Bad {
        static Routine run() {
            // The wait moves the throw out of startRoutine() and into a resume made by the
            // engine's frame loop, where it has to be caught.
            co_await NextFrame{};
            throw std::runtime_error("boom");
        }
    };
    host().startRoutine(Bad::run());
    EXPECT_NO_THROW(engine->runFrames(2));
    EXPECT_TRUE(engine->log().contains("boom"));
}
