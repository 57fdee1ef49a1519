/*
 * Checks the order of component callbacks, scene loading, parent and child transforms, and the
 * random and event helpers. Probe components append each callback to one shared list, and the
 * tests compare that list after stepping the engine by hand. Creating, activating and destroying
 * objects act at once, while start, update and lateUpdate come only with a step. The random and
 * event tests at the end need no engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "support/TestEngine.h"

using namespace zb;

namespace {

// Shared by the Probes and the tests, so a test clears it before the action whose calls it wants
// to compare exactly.
std::vector<std::string> calls;

struct Probe : Component {
    std::string id;
    explicit Probe(std::string i) : id(std::move(i)) {}
    void awake() override { calls.push_back(id + ".awake"); }
    void onEnable() override { calls.push_back(id + ".onEnable"); }
    void start() override { calls.push_back(id + ".start"); }
    void update() override { calls.push_back(id + ".update"); }
    void lateUpdate() override { calls.push_back(id + ".lateUpdate"); }
    void onDisable() override { calls.push_back(id + ".onDisable"); }
    void onDestroy() override { calls.push_back(id + ".onDestroy"); }
};

// Creates another object from its first update.
struct Spawner : Component {
    bool spawned = false;
    void update() override {
        // Without this guard each further frame would create another "late" object and spoil the
        // exact lists the test expects.
        if (spawned) return;
        spawned = true;
        GameObject::create("late")->addComponent<Probe>("late");
    }
};

class SceneTest : public zbtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The list is global and outlives a test, so whatever the previous one recorded has to go
        // first.
        calls.clear();
    }
};

}  // namespace

TEST_F(SceneTest, LifecycleOrder) {
    auto obj = GameObject::create("a");
    obj->addComponent<Probe>("a");
    EXPECT_EQ(calls, (std::vector<std::string>{"a.awake", "a.onEnable"}));
    calls.clear();
    engine->step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.start", "a.update", "a.lateUpdate"}));
    calls.clear();
    obj->setActive(false);
    engine->step();
    obj->setActive(true);
    // The step taken while inactive adds nothing, and reactivation brings onEnable alone, with no
    // second awake.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.onDisable", "a.onEnable"}));
    calls.clear();
    GameObject::destroy(obj.get());
    EXPECT_EQ(calls, (std::vector<std::string>{"a.onDisable", "a.onDestroy"}));
    EXPECT_FALSE(obj);
    engine->step();
    EXPECT_EQ(engine->scenes().allObjects().size(), 0u);
}

TEST_F(SceneTest, InactiveObjectAwakesOnFirstActivationAndCreatedObjectsWaitAFrame) {
    auto obj = GameObject::create("sleeper");
    obj->setActive(false);
    obj->addComponent<Probe>("s");
    EXPECT_TRUE(calls.empty());
    obj->setActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"s.awake", "s.onEnable"}));
    // Destroyed so that its Probe cannot mix start and update calls into the list checked for the
    // spawned object.
    GameObject::destroy(obj.get());

    GameObject::create("spawner")->addComponent<Spawner>();
    calls.clear();
    engine->step();  // the object created during this frame's updates is not updated in it
    // awake and onEnable ran while the component was being added; even lateUpdate, which comes
    // after the updates of this same frame, is held over to the next one.
    EXPECT_EQ(calls, (std::vector<std::string>{"late.awake", "late.onEnable"}));
    calls.clear();
    engine->step();
    EXPECT_EQ(calls, (std::vector<std::string>{"late.start", "late.update", "late.lateUpdate"}));
}

TEST_F(SceneTest, LoadsReplaceTheSceneButKeepMarkedObjects) {
    int builtMenus = 0;
    engine->scenes().registerScene("Menu", [&](Scene&) {
        ++builtMenus;
        GameObject::create("menuThing");
    });
    engine->scenes().registerScene("Level", [](Scene&) { GameObject::create("levelThing"); });
    auto hub = GameObject::create("hub");
    auto child = GameObject::create("hubChild", hub.get());
    GameObject::dontDestroyOnLoad(*child);  // marks its whole root
    engine->scenes().loadScene("Menu");
    // A Ref turns false once its object is destroyed, so it can show later that the Menu scene's
    // object went away.
    auto menuThing = Ref<GameObject>(engine->scenes().find("menuThing")->ref());

    auto load = engine->scenes().loadSceneAsync("Level");
    std::vector<float> progress;
    while (!load->isDone) {
        engine->step();
        // Read after the step, so the last value recorded is the one the load finished with.
        progress.push_back(load->progress);
    }
    EXPECT_GT(progress.size(), 2u);  // spread over several frames
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_FALSE(menuThing);
    EXPECT_TRUE(hub && child);
    EXPECT_NE(engine->scenes().find("levelThing"), nullptr);
    EXPECT_EQ(engine->scenes().activeScene().name(), "Level");
    EXPECT_EQ(builtMenus, 1);
    EXPECT_TRUE(hub && child);

    // A load held back waits at 0.9 until it is allowed in.
    auto held = engine->scenes().loadSceneAsync("Menu");
    held->allowSceneActivation = false;
    // Runs for longer than kLoadFrames, so it is the flag and not a lack of frames that keeps the
    // load waiting.
    engine->runFrames(SceneManager::kLoadFrames + 5);
    EXPECT_FLOAT_EQ(held->progress, 0.9f);
    EXPECT_FALSE(held->isDone);
    EXPECT_EQ(engine->scenes().activeScene().name(), "Level");
    held->allowSceneActivation = true;
    engine->step();
    EXPECT_TRUE(held->isDone);
    EXPECT_EQ(engine->scenes().activeScene().name(), "Menu");

    // An unregistered name still gives a handle, already done, so a loop waiting on isDone ends
    // instead of running forever.
    auto missing = engine->scenes().loadSceneAsync("Nowhere");
    EXPECT_TRUE(missing->isDone);
    EXPECT_TRUE(engine->log().contains("no scene named Nowhere"));
}

TEST_F(SceneTest, FindObjectOfTypeAndChildrenFollowParents) {
    auto root = GameObject::create("root");
    root->transform().localPosition = {10, 0, 0};
    root->transform().localScale = {2, 2, 1};
    auto kid = GameObject::create("kid", root.get());
    kid->transform().localPosition = {1, 1, 0};
    // The parent's scale applies to the local offset before its position is added: 10 + 1 * 2 = 12
    // and 0 + 1 * 2 = 2.
    EXPECT_EQ(kid->transform().position(), (Vec3{12, 2, 0}));
    kid->transform().setPosition({0, 0, 0});
    // Setting a world position works backwards through the parent: (0 - 10) / 2 = -5 and (0 - 0) /
    // 2 = 0.
    EXPECT_EQ(kid->transform().localPosition, (Vec3{-5, 0, 0}));

    auto& p = kid->addComponent<Probe>("k");
    EXPECT_EQ(engine->scenes().findObjectOfType<Probe>(), &p);
    EXPECT_EQ(root->getComponentInChildren<Probe>(), &p);
    root->setActive(false);
    EXPECT_FALSE(kid->activeInHierarchy());
    // The kid's own flag was not touched; an inactive parent is enough to hide its components
    // unless inactive ones are asked for.
    EXPECT_EQ(engine->scenes().findObjectOfType<Probe>(), nullptr);
    EXPECT_EQ(engine->scenes().findObjectOfType<Probe>(true), &p);
}

TEST(RandomTest, IntegerRangeExcludesTheUpperBound) {
    Random r(42);
    struct Case {
        int a, b, lo, hi;  // every draw in [lo, hi]
    };
    // The first bound can be drawn and the second cannot, whichever is larger, so 6, 2 gives 3 to
    // 6. Equal bounds give that number itself.
    for (Case c : {Case{0, 10, 0, 9}, Case{5, 6, 5, 5}, Case{3, 3, 3, 3}, Case{-4, 2, -4, 1}, Case{6, 2, 3, 6}}) {
        // One slot for each allowed value, indexed by its distance from lo: for -4 to 1 there are
        // six, and -4 lands in slot 0. The range assertions below must come before the indexing.
        std::vector<bool> seen(static_cast<std::size_t>(c.hi - c.lo + 1));
        for (int i = 0; i < 2000; ++i) {
            int v = r.rangeInt(c.a, c.b);
            ASSERT_GE(v, c.lo);
            ASSERT_LE(v, c.hi);
            seen[static_cast<std::size_t>(v - c.lo)] = true;
        }
        for (bool s : seen) EXPECT_TRUE(s) << c.a << "," << c.b;
    }
    for (int i = 0; i < 1000; ++i) {
        float f = r.rangeFloat(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
}

TEST(RandomTest, SameSeedSameSequence) {
    Random a(7), b(7), c(8);
    std::vector<int> sa, sb, sc;
    for (int i = 0; i < 20; ++i) {
        sa.push_back(a.rangeInt(0, 1000));
        sb.push_back(b.rangeInt(0, 1000));
        sc.push_back(c.rangeInt(0, 1000));
    }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);
}

TEST(EventTest, ListenersMayUnsubscribeWhileRaised) {
    Event<int> e;
    std::vector<int> got;
    // Declared ahead of the first listener, which captures it by reference and so sees the id
    // assigned after its own subscription.
    Event<int>::Id second = 0;
    e.subscribe([&](int v) {
        got.push_back(v);
        e.unsubscribe(second);  // the later listener must not run any more
    });
    second = e.subscribe([&](int v) { got.push_back(v * 10); });
    e.raise(1);
    e.raise(2);
    // The first raise adds 1 and removes the second listener before its turn, so no 10 appears.
    // The second raise unsubscribes the same id again, without effect, and adds 2.
    EXPECT_EQ(got, (std::vector<int>{1, 2}));
    EXPECT_EQ(e.size(), 1u);
}
