/*
 * Checks when a StateAnimator raises its clips' events: in order at their set times, again on each
 * pass of a loop, and with or without the time scale. make() builds the animator and logs each
 * event with the frame it came on; the tests then run a fixed number of frames and compare the
 * log. A frame is a sixtieth of a second, so an event at 0.2 s is due 12 frames after play().
 */
#include <gtest/gtest.h>

#include "platform/anim/StateAnimator.h"
#include "platform/core/Engine.h"
#include "support/TestEngine.h"

using namespace zb;

namespace {
class StateAnimatorTest : public zbtest::EngineTest {
protected:
    StateAnimator& make() {
        obj = GameObject::create("anim");
        auto& a = obj->addComponent<StateAnimator>();
        a.addClip({"punch", 0.5f, false, {{0.2f, "box_enable"}, {0.4f, "box_disable"}, {0.5f, "done"}}});
        a.addClip({"walk", 0.25f, true, {{0.0f, "step"}}});
        a.onEvent.subscribe([this](const std::string& e) { events.emplace_back(engine->time().frame(), e); });
        return a;
    }
    Ref<GameObject> obj;
    std::vector<std::pair<std::int64_t, std::string>> events;
};
}  // namespace

TEST_F(StateAnimatorTest, EventsFireAtTheirAuthoredTimes) {
    auto& a = make();
    const auto start = engine->time().frame();
    a.play("punch");
    engine->runFrames(40);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0], std::make_pair(start + 12, std::string("box_enable")));
    EXPECT_EQ(events[1], std::make_pair(start + 24, std::string("box_disable")));
    EXPECT_EQ(events[2], std::make_pair(start + 30, std::string("done")));
    EXPECT_TRUE(a.finished());
}

TEST_F(StateAnimatorTest, LoopsRaiseTheirEventsOnEveryPassAndReplayingRestarts) {
    auto& a = make();
    a.play("walk");
    engine->runFrames(58);  // just under a second: four passes of 0.25 s have begun
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [](auto& e) { return e.second == "step"; }), 4);
    events.clear();
    a.play("punch");
    a.play("punch");  // playing again starts over
    // Thirteen frames reach box_enable at 12 but not box_disable at 24. A second event here would
    // mean the first play still ran beside the second.
    engine->runFrames(13);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(a.history().back(), "punch");
}

TEST_F(StateAnimatorTest, UnscaledAnimatorsRunWhilePausedAndInactiveOnesStop) {
    auto& a = make();
    a.unscaledTime = true;
    engine->time().setScale(0.0f);
    a.play("punch");
    // The last event is due on frame 30, so 31 frames suffice only if the zero scale is ignored.
    engine->runFrames(31);
    EXPECT_EQ(events.size(), 3u);
    events.clear();
    a.unscaledTime = false;
    engine->time().setScale(1.0f);
    a.play("punch");
    obj->setActive(false);
    engine->runFrames(40);
    EXPECT_TRUE(events.empty());
}
