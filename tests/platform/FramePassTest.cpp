/*
 * Pins down which component hooks a frame calls, and in what order, when an update changes the
 * scene in mid-pass. Each hook appends its name to one shared list. A case builds a small scene,
 * plants an action in some actor's start or first update, and the test then steps the engine and
 * compares the list frame by frame. Each case runs on a restarted engine, so no actor or action
 * carries over to the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "support/TestEngine.h"

using namespace zb;

namespace {

// Shared by all the components below, since the relative order of calls between objects is what
// the tests compare. It has to be cleared before each part that is compared.
std::vector<std::string> calls;

// Logs its frame hooks; its first update may act on the scene, so one component's update can change
// what the rest of the same pass reaches.
struct Actor : Component {
    std::string id;
    std::function<void()> onStart;
    std::function<void()> onFirstUpdate;
    explicit Actor(std::string i) : id(std::move(i)) {}
    void start() override {
        calls.push_back(id + ".start");
        if (onStart) onStart();
    }
    void update() override {
        calls.push_back(id + ".update");
        // Emptied before it is called, so the action runs once and the second expected frame shows
        // the settled state.
        if (auto act = std::exchange(onFirstUpdate, nullptr)) act();
    }
    void lateUpdate() override { calls.push_back(id + ".late"); }
    void onDestroy() override { calls.push_back(id + ".onDestroy"); }
};

// Frame hooks the engine cannot name from outside the class.
class Private : public Component {
public:
    explicit Private(std::string i) : id(std::move(i)) {}

private:
    void update() override { calls.push_back(id + ".update"); }
    std::string id;
};
class LateOnly : public Component {
protected:
    void lateUpdate() override { calls.push_back("lateOnly.late"); }
};

class FramePassTest : public zbtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
    }
    Actor* actor(const std::string& id, GameObject* parent = nullptr) {
        return &GameObject::create(id, parent)->addComponent<Actor>(id);
    }
    // Everything made so far has started; the log starts afresh.
    void settle() {
        // One step uses up the start calls and a first update, so actions must be planted after
        // settle() or they would fire here, outside the logged frames.
        engine->step();
        calls.clear();
    }
};

using Frames = std::vector<std::vector<std::string>>;

struct Case {
    const char* what;
    // Builds the scene (it may run frames itself); the frames that follow are logged one by one.
    std::function<void()> build;
    // One inner list per frame, each holding that frame's calls in exact order.
    Frames expected;
};

}  // namespace

TEST_F(FramePassTest, WhatAPassReachesAfterChangesMadeDuringIt) {
    const std::vector<Case> cases{
        {"disabled by an earlier update: not updated",
         [this] {
             Actor* a = actor("a");
             Actor* b = actor("b");
             settle();
             // b comes after a, so it is already off when the pass gets to it, and the late pass
             // skips it too.
             a->onFirstUpdate = [b] { b->setEnabled(false); };
         },
         {{"a.update", "a.late"}, {"a.update", "a.late"}}},
        {"enabled by an earlier update, later in order: updated in the same pass",
         [this] {
             Actor* a = actor("a");
             Actor* b = actor("b");
             settle();
             b->setEnabled(false);
             a->onFirstUpdate = [b] { b->setEnabled(true); };
         },
         {{"a.update", "b.update", "a.late", "b.late"}, {"a.update", "b.update", "a.late", "b.late"}}},
        {"enabled by a later update, earlier in order: from the next pass",
         [this] {
             Actor* a = actor("a");
             Actor* b = actor("b");
             settle();
             a->setEnabled(false);
             // The pass has already gone by a, so a misses this update, yet the late pass that
             // follows in the same frame includes it.
             b->onFirstUpdate = [a] { a->setEnabled(true); };
         },
         {{"b.update", "a.late", "b.late"}, {"a.update", "b.update", "a.late", "b.late"}}},
        {"object switched on by an earlier update: waits for the next pass",
         [this] {
             Actor* a = actor("a");
             Actor* b = actor("b");
             settle();
             b->gameObject().setActive(false);
             // Unlike enabling just the component, switching the object on does not let b into the
             // running pass, though b still gets its late update in this frame.
             a->onFirstUpdate = [b] { b->gameObject().setActive(true); };
         },
         {{"a.update", "a.late", "b.late"}, {"a.update", "b.update", "a.late", "b.late"}}},
        {"object switched off and on again by earlier updates: still updated",
         [this] {
             Actor* a = actor("a");
             Actor* b = actor("b");
             Actor* c = actor("c");
             settle();
             a->onFirstUpdate = [c] { c->gameObject().setActive(false); };
             // c is off only between two updates and is active again by the time the pass gets to
             // it.
             b->onFirstUpdate = [c] { c->gameObject().setActive(true); };
         },
         {{"a.update", "b.update", "c.update", "a.late", "b.late", "c.late"},
          {"a.update", "b.update", "c.update", "a.late", "b.late", "c.late"}}},
        {"parent switched off by an earlier update: its child is not updated",
         [this] {
             Actor* a = actor("a");
             Actor* p = actor("p");
             actor("kid", &p->gameObject());
             settle();
             a->onFirstUpdate = [p] { p->gameObject().setActive(false); };
         },
         {{"a.update", "a.late"}, {"a.update", "a.late"}}},
        {"destroyed by an earlier update: never called again",
         [this] {
             Actor* a = actor("a");
             Actor* b = actor("b");
             settle();
             // onDestroy is logged at once, between the two passes, so b gets neither its update
             // nor its late update.
             a->onFirstUpdate = [b] { GameObject::destroy(&b->gameObject()); };
         },
         {{"a.update", "b.onDestroy", "a.late"}, {"a.update", "a.late"}}},
        {"component added to an earlier object during the pass: starts in the next",
         [this] {
             Actor* a = actor("a");
             Actor* b = actor("b");
             settle();
             // a2 takes its place beside a and not at the end of the list, so in the next frame it
             // updates before b.
             b->onFirstUpdate = [a] { a->gameObject().addComponent<Actor>("a2"); };
         },
         {{"a.update", "b.update", "a.late", "b.late"},
          {"a2.start", "a.update", "a2.update", "b.update", "a.late", "a2.late", "b.late"}}},
        {"kept across loads from its start: its siblings still start, the late pass takes the new order",
         [this] {
             actor("y");
             Actor* x1 = actor("x");
             x1->gameObject().addComponent<Actor>("x2");
             // There is no settle() here, because the starts themselves are under test. Moving x
             // in its own start puts it ahead of y, but the first frame's updates keep the old
             // order and only its late pass shows the new one.
             x1->onStart = [x1] { GameObject::dontDestroyOnLoad(x1->gameObject()); };
         },
         {{"y.start", "x.start", "x2.start", "y.update", "x.update", "x2.update", "x.late", "x2.late",
           "y.late"},
          {"x.update", "x2.update", "y.update", "x.late", "x2.late", "y.late"}}},
        {"scene loaded by an update: the rest of the old scene is not called, the new one starts next frame",
         [this] {
             engine->scenes().registerScene("Next", [this](Scene&) { actor("n"); });
             Actor* p = actor("p");
             // p outlives the load, so it shows that the late pass still runs for what remains in
             // the frame that changed scenes.
             GameObject::dontDestroyOnLoad(p->gameObject());
             Actor* a = actor("a");
             actor("b");
             settle();
             // a's update has been logged before it loads the scene; b then gets only its
             // onDestroy, and n waits for the next frame to start.
             a->onFirstUpdate = [this] { engine->scenes().loadScene("Next"); };
         },
         {{"p.update", "a.update", "a.onDestroy", "b.onDestroy", "p.late"},
          {"n.start", "p.update", "n.update", "p.late", "n.late"}}},
        {"hooks that are not public still run",
         [] {
             GameObject::create("hidden")->addComponent<Private>("hidden");
             GameObject::create("lateOnly")->addComponent<LateOnly>();
         },
         {{"hidden.update", "lateOnly.late"}, {"hidden.update", "lateOnly.late"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        // Cleared after the restart, because tearing down the previous case's actors can log their
        // onDestroy calls.
        calls.clear();
        c.build();
        for (std::size_t f = 0; f < c.expected.size(); ++f) {
            // The frame's calls are compared as a whole, so an extra, missing or reordered hook
            // fails the case.
            engine->step();
            EXPECT_EQ(calls, c.expected[f]) << "frame " << f + 1;
            calls.clear();
        }
    }
}
