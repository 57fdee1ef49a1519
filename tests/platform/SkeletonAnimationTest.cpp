#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "support/TestEngine.h"

using namespace zb;

namespace {

// A small actor: a punch with hit box events, a walk cycle, a jump carried by its root curve,
// keys sharing a time, and a skin.
constexpr const char* kActor = R"({
  "skins": ["default", "dark"],
  "animations": [
    { "name": "punch1", "duration": 0.5,
      "events": [ { "time": 0.5, "name": "done" }, { "time": 0.2, "name": "box_enable" },
                  { "time": 0.35, "name": "box_disable" } ] },
    { "name": "walk", "duration": 0.25,
      "events": [ { "time": 0, "name": "step" }, { "time": 0.25, "name": "land" } ] },
    { "name": "skill", "duration": 0.3,
      "events": [ { "time": 0.1, "name": "skill_enable" }, { "time": 0.3, "name": "skill_disable" } ] },
    { "name": "jump", "duration": 0.8,
      "events": [ { "time": 0.8, "name": "start" } ],
      "root": [ { "time": 0, "x": 0, "y": 0 }, { "time": 0.4, "x": 0.5, "y": 2.8 },
                { "time": 0.8, "x": 0, "y": 0 } ] },
    { "name": "combo", "duration": 0.3,
      "events": [ { "time": 0.1, "name": "b" }, { "time": 0.1, "name": "a" }, { "time": 0.05, "name": "first" } ] },
    { "name": "idle", "duration": 1.0 }
  ]
})";

// Calls a function from its update or late update, to play clips from each phase of a frame.
struct Driver : Component {
    std::function<void()> onUpdate, onLateUpdate;
    void update() override {
        if (auto f = std::exchange(onUpdate, nullptr)) f();
    }
    void lateUpdate() override {
        if (auto f = std::exchange(onLateUpdate, nullptr)) f();
    }
};

struct Heard {
    std::int64_t frame;
    std::string what;  // an event's name, or "complete:" and the clip's
    bool operator==(const Heard&) const = default;
    friend std::ostream& operator<<(std::ostream& os, const Heard& h) {
        return os << h.frame << ":" << h.what;
    }
};

class SkeletonAnimationTest : public zbtest::EngineTest {
protected:
    void SetUp() override {
        write("Anim/Actor", kActor);
        write("Anim/Broken", R"({ "animations": [ { "name": "x", "duration": "long" } ] })");
        zb::EngineOptions o;
        o.contentDir = content.path();
        restart(o);
    }
    void write(const std::string& resource, const std::string& text) {
        const auto file = content.path() / (resource + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    SkeletonAnimation& make() {
        obj = GameObject::create("actor");
        auto& s = obj->addComponent<SkeletonAnimation>("Anim/Actor");
        s.onEvent.subscribe([this](const std::string& e) { heard.push_back({engine->time().frame(), e}); });
        s.onComplete.subscribe([this](const std::string& c) {
            heard.push_back({engine->time().frame(), "complete:" + c});
        });
        return s;
    }
    std::int64_t frame() const { return engine->time().frame(); }
    std::vector<std::string> names() const {
        std::vector<std::string> n;
        for (auto& h : heard) n.push_back(h.what);
        return n;
    }

    zbtest::TempDir content;
    Ref<GameObject> obj;
    std::vector<Heard> heard;
};

}  // namespace

TEST_F(SkeletonAnimationTest, EventsFireOnTheFramesOfTheirAuthoredTimesWhicheverPhasePlayedTheClip) {
    // An event at T fires T * 60 frames after the frame of the play, played before a step, from an
    // update (before the animation phase) or from a late update (after it).
    enum class From { BeforeTheStep, Update, LateUpdate };
    for (From from : {From::BeforeTheStep, From::Update, From::LateUpdate}) {
        SCOPED_TRACE(static_cast<int>(from));
        heard.clear();
        auto& s = make();
        auto& d = obj->addComponent<Driver>();
        engine->step();  // the driver starts
        std::int64_t played = -1;
        auto go = [&] {
            played = frame();
            s.play("punch1", false);
        };
        if (from == From::BeforeTheStep) go();
        if (from == From::Update) d.onUpdate = go;
        if (from == From::LateUpdate) d.onLateUpdate = go;
        engine->runFrames(60);
        EXPECT_EQ(heard, (std::vector<Heard>{{played + 12, "box_enable"},
                                             {played + 21, "box_disable"},
                                             {played + 30, "done"},
                                             {played + 30, "complete:punch1"}}));
        EXPECT_TRUE(s.isComplete());
        EXPECT_DOUBLE_EQ(s.time(), 0.5);
        EXPECT_EQ(s.currentAnimation(), "punch1");
        GameObject::destroy(obj.get());
    }
}

TEST_F(SkeletonAnimationTest, LoopsRaiseEveryEventAndCompleteOnEveryPassWithoutDrifting) {
    auto& s = make();
    const auto f = frame();
    s.play("walk", true);
    engine->runFrames(31);
    EXPECT_EQ(heard, (std::vector<Heard>{{f + 1, "step"},
                                         {f + 15, "land"},
                                         {f + 15, "complete:walk"},
                                         {f + 15, "step"},
                                         {f + 30, "land"},
                                         {f + 30, "complete:walk"},
                                         {f + 30, "step"}}));

    // 0.3 s is no whole number of float steps: a minute of passes still ends each on frame 18k.
    heard.clear();
    const auto g = frame();
    s.play("skill", true);
    engine->runFrames(3600);
    std::vector<std::int64_t> ends;
    for (auto& h : heard) {
        if (h.what == "skill_disable") ends.push_back(h.frame - g);
    }
    ASSERT_EQ(ends.size(), 200u);
    for (std::size_t i = 0; i < ends.size(); ++i) ASSERT_EQ(ends[i], 18 * static_cast<std::int64_t>(i + 1));
    EXPECT_TRUE(s.looping());
    EXPECT_FALSE(s.isComplete());
}

TEST_F(SkeletonAnimationTest, EventsSharingAFrameComeInTimeThenAuthoredOrderPassByPass) {
    auto& s = make();
    s.timeScale = 40.0f;  // 2/3 s a frame: two passes of the 0.3 s clip and the start of a third
    s.play("combo", true);
    engine->step();
    EXPECT_EQ(names(), (std::vector<std::string>{"first", "b", "a", "complete:combo", "first", "b", "a",
                                                 "complete:combo", "first"}));
    EXPECT_NEAR(s.time(), 2.0 / 3.0 - 0.6, 1e-6);
}

TEST_F(SkeletonAnimationTest, ListenersMayPlayRestartDeactivateOrDestroyFromInsideAnEvent) {
    // Playing another clip: the rest of the old one is never heard, the new one counts from the next frame.
    {
        auto& s = make();
        s.onEvent.subscribe([&](const std::string& e) {
            if (e == "box_enable") s.play("skill", false);
        });
        const auto f = frame();
        s.play("punch1", false);
        engine->runFrames(40);
        EXPECT_EQ(heard, (std::vector<Heard>{{f + 12, "box_enable"},
                                             {f + 18, "skill_enable"},
                                             {f + 30, "skill_disable"},
                                             {f + 30, "complete:skill"}}));
        GameObject::destroy(obj.get());
    }
    // Replaying on "done", as a held attack button chains punches: one pass every 30 frames.
    {
        heard.clear();
        auto& s = make();
        s.onEvent.subscribe([&](const std::string& e) {
            if (e == "done") s.play("punch1", false);
        });
        const auto f = frame();
        s.play("punch1", false);
        engine->runFrames(91);
        std::vector<std::int64_t> done;
        for (auto& h : heard) {
            if (h.what == "done") done.push_back(h.frame - f);
        }
        EXPECT_EQ(done, (std::vector<std::int64_t>{30, 60, 90}));
        EXPECT_TRUE(
            std::none_of(heard.begin(), heard.end(), [](auto& h) { return h.what == "complete:punch1"; }));
        GameObject::destroy(obj.get());
    }
    // A loop replaced on "complete" does not start its next pass.
    {
        heard.clear();
        auto& s = make();
        s.onComplete.subscribe([&](const std::string&) { s.play("idle", true); });
        s.play("walk", true);
        engine->runFrames(20);
        EXPECT_EQ(names(), (std::vector<std::string>{"step", "land", "complete:walk"}));
        EXPECT_EQ(s.currentAnimation(), "idle");
        EXPECT_NEAR(s.time(), 5.0 / 60, 1e-9);
        GameObject::destroy(obj.get());
    }
    // Deactivated (an enemy sent back to its pool) and destroyed actors go quiet at once.
    for (bool destroy : {false, true}) {
        heard.clear();
        auto& s = make();
        s.timeScale = 20.0f;
        s.onEvent.subscribe([this, destroy](const std::string& e) {
            if (e != "b") return;
            if (destroy) {
                GameObject::destroy(obj.get());
            } else {
                obj->setActive(false);
            }
        });
        s.play("combo", false);
        engine->runFrames(3);
        EXPECT_EQ(names(), (std::vector<std::string>{"first", "b"}));
        if (!destroy) {
            obj->setActive(true);  // back from the pool: the frame's rest comes first
            engine->step();
            EXPECT_EQ(names(), (std::vector<std::string>{"first", "b", "a", "complete:combo"}));
            GameObject::destroy(obj.get());
        }
    }
}

TEST_F(SkeletonAnimationTest, TheRootCurveCarriesTheRootChildAndWhatHangsUnderIt) {
    auto& s = make();
    auto root = GameObject::create("Root", obj.get());
    root->transform().localPosition = {0.0f, 0.25f, 0.0f};
    auto box = GameObject::create("body", root.get());
    obj->transform().localPosition = {3.0f, 1.0f, 0.0f};
    const auto f = frame();
    s.play("jump", false);
    struct Row {
        int frame;
        float x, y;
    };
    // Keys (0: 0,0) (0.4: 0.5,2.8) (0.8: 0,0), linear between them.
    const Row rows[] = {{0, 0.0f, 0.0f},   {12, 0.25f, 1.4f}, {24, 0.5f, 2.8f},
                        {36, 0.25f, 1.4f}, {48, 0.0f, 0.0f},  {60, 0.0f, 0.0f}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.frame);
        engine->runFrames(static_cast<int>(f + r.frame - frame()));
        EXPECT_NEAR(s.rootOffset().y, r.y, 1e-5);
        EXPECT_NEAR(root->transform().localPosition.x, r.x, 1e-5);
        EXPECT_NEAR(root->transform().localPosition.y, 0.25f + r.y, 1e-5);
        EXPECT_NEAR(box->transform().position().y, 1.25f + r.y, 1e-5);
        EXPECT_FLOAT_EQ(obj->transform().localPosition.y, 1.0f);  // the actor stays on the ground
    }
    EXPECT_EQ(heard, (std::vector<Heard>{{f + 48, "start"}, {f + 48, "complete:jump"}}));

    // Facing left by a negative x scale mirrors the sideways part of the curve.
    obj->transform().localScale.x = -1.0f;
    s.play("jump", false);
    engine->runFrames(24);
    EXPECT_NEAR(box->transform().position().x, 3.0f - 0.5f, 1e-5);
    // A clip without a curve puts the root back where it stood.
    s.play("idle", true);
    EXPECT_FLOAT_EQ(root->transform().localPosition.x, 0.0f);
    EXPECT_FLOAT_EQ(root->transform().localPosition.y, 0.25f);
}

TEST_F(SkeletonAnimationTest, PausedScaledAndDisabledSkeletonsKeepTheirTime) {
    struct Row {
        const char* what;
        float gameScale, ownScale;
        bool unscaled, enabled;
        int boxEnableAfter;  // frames after the play, -1 for never within 60
    };
    const Row rows[] = {
        {"normal", 1.0f, 1.0f, false, true, 12},
        {"paused game", 0.0f, 1.0f, false, true, -1},
        {"own scale 0", 1.0f, 0.0f, false, true, -1},
        {"half speed victory", 0.5f, 1.0f, false, true, 24},
        {"own double speed", 1.0f, 2.0f, false, true, 6},
        {"unscaled while paused", 0.0f, 1.0f, true, true, 12},
        {"disabled", 1.0f, 1.0f, false, false, -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        heard.clear();
        engine->time().setScale(r.gameScale);
        auto& s = make();
        s.timeScale = r.ownScale;
        s.unscaledTime = r.unscaled;
        s.setEnabled(r.enabled);
        const auto f = frame();
        s.play("punch1", false);
        engine->runFrames(60);
        std::int64_t at = -1;
        for (auto& h : heard) {
            if (h.what == "box_enable") at = h.frame - f;
        }
        EXPECT_EQ(at, r.boxEnableAfter);
        if (r.boxEnableAfter < 0) {
            EXPECT_DOUBLE_EQ(s.time(), 0.0);
        }
        GameObject::destroy(obj.get());
        engine->time().setScale(1.0f);
    }
}

TEST_F(SkeletonAnimationTest, UnknownClipsAndSkinsAreRefusedAndLoggedAndTheCurrentOnesKept) {
    auto& s = make();
    EXPECT_EQ(s.currentAnimation(), "");
    EXPECT_EQ(s.skin(), "default");
    ASSERT_TRUE(s.play("punch1", false));
    engine->runFrames(6);
    EXPECT_FALSE(s.play("punch9", true));
    EXPECT_TRUE(engine->log().contains("punch9"));
    EXPECT_EQ(s.currentAnimation(), "punch1");
    EXPECT_FALSE(s.looping());
    engine->runFrames(6);  // and it plays on undisturbed
    EXPECT_EQ(names(), (std::vector<std::string>{"box_enable"}));

    EXPECT_TRUE(s.setSkin("dark"));
    EXPECT_FALSE(s.setSkin("gold"));
    EXPECT_TRUE(engine->log().contains("gold"));
    EXPECT_EQ(s.skin(), "dark");
}

TEST_F(SkeletonAnimationTest, TimelinesAreReadOncePerEngineAndBadFilesReportedOnce) {
    auto a = SkeletonData::load("Anim/Actor");
    ASSERT_TRUE(a);
    EXPECT_EQ(SkeletonData::load("Anim/Actor"), a);
    write("Anim/Actor", R"({ "animations": [] })");  // not read again by this engine
    EXPECT_EQ(SkeletonData::load("Anim/Actor")->animations.size(), 6u);
    // Keys come out in time order.
    const SkeletonClip* punch = a->find("punch1");
    ASSERT_TRUE(punch);
    EXPECT_EQ(punch->events.front().name, "box_enable");
    EXPECT_EQ(punch->events.back().name, "done");
    EXPECT_FALSE(a->find("punch9"));

    for (const char* bad : {"Anim/Broken", "Anim/Missing"}) {
        SCOPED_TRACE(bad);
        engine->log().clearLines();
        EXPECT_FALSE(SkeletonData::load(bad));
        EXPECT_FALSE(SkeletonData::load(bad));
        EXPECT_EQ(engine->log().lines().size(), 1u);
        EXPECT_TRUE(engine->log().lines().front().error);
    }
    // An actor whose timelines cannot be read refuses to play and stays quiet.
    auto o = GameObject::create("broken");
    auto& s = o->addComponent<SkeletonAnimation>("Anim/Broken");
    EXPECT_FALSE(s.play("x", true));
    engine->runFrames(3);

    // A new engine reads the file afresh.
    zb::EngineOptions opt;
    opt.contentDir = content.path();
    restart(opt);
    EXPECT_TRUE(SkeletonData::load("Anim/Actor")->animations.empty());
}

TEST_F(SkeletonAnimationTest, AuthoringSlipsAreLoggedAndRootCurvesSampleBetweenKeys) {
    auto d = SkeletonData::parse(R"({ "animations": [
        { "name": "late", "duration": 0.5, "events": [ { "time": 0.7, "name": "done" } ],
          "root": [ { "time": 0.4, "x": 1, "y": 4 }, { "time": 0.2, "x": 1, "y": 2 } ] },
        { "name": "late", "duration": 1 } ] })",
                                 "Anim/Slips");
    ASSERT_TRUE(d);
    EXPECT_TRUE(engine->log().contains("done"));  // an event past the end would never fire
    EXPECT_TRUE(engine->log().contains("twice"));
    const SkeletonClip& c = d->animations.front();
    EXPECT_FLOAT_EQ(c.events.front().time, 0.5f);  // moved onto the end, so the action still ends
    EXPECT_EQ(d->find("late"), &c);
    const std::pair<double, float> samples[] = {
        {0.0, 2.0f}, {0.2, 2.0f}, {0.3, 3.0f}, {0.4, 4.0f}, {0.5, 4.0f}};
    for (auto [t, y] : samples) EXPECT_NEAR(c.rootAt(t).y, y, 1e-5) << t;
    EXPECT_EQ(SkeletonClip{}.rootAt(0.3), Vec2{});
    EXPECT_FALSE(SkeletonData::parse("not json", "Anim/Junk"));
}
