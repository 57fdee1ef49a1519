/*
 * Checks tweens that move transforms: their timing to the frame, easing, stopping, chaining from
 * callbacks, targets that die on the way, paused time, and world against local goals. The tests
 * make objects, start moves on them, run an exact number of frames and compare positions and the
 * frames on which the callbacks came. The engine steps a sixtieth of a second per frame, so
 * durations turn into whole frames: 0.2 s is 12, 0.5 s is 30. Tweens outlive the call that made
 * them, so tests that loop over cases destroy each object before the next one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "support/TestEngine.h"

using namespace zb;

namespace {

// Calls a function once from its update or late update, to make tweens in each phase of a frame.
struct Driver : Component {
    std::function<void()> onUpdate, onLateUpdate;
    void update() override {
        // The slot is emptied before the call, so the function runs once, and it could set a new
        // one for a later frame without having it wiped on return.
        if (auto f = std::exchange(onUpdate, nullptr)) f();
    }
    void lateUpdate() override {
        if (auto f = std::exchange(onLateUpdate, nullptr)) f();
    }
};

class TweenTest : public zbtest::EngineTest {
protected:
    Ref<GameObject> make(const std::string& name, Vec3 at = {}) {
        auto o = GameObject::create(name);
        o->transform().localPosition = at;
        return o;
    }
    std::int64_t frame() const { return engine->time().frame(); }
};

}  // namespace

TEST_F(TweenTest, AMoveWaitsOutItsDelayStartsFromWhereTheObjectThenIsAndLandsExactlyOnItsLastFrame) {
    auto o = make("hero", {1.0f, 2.0f, 0.0f});
    std::vector<std::int64_t> completed;
    const auto f = frame();
    // The delay of 0.3 s takes 18 frames and the way of 0.2 s another 12, so arrival is due on f +
    // 30.
    Tween::moveTo(o->transform(), {5.0f, -2.0f, 1.0f}, 0.2f, Ease::Linear, 0.3f).onComplete([&] {
        completed.push_back(frame());
    });
    engine->runFrames(10);
    EXPECT_EQ(o->transform().position(), (Vec3{1.0f, 2.0f, 0.0f}));
    o->transform().localPosition = {3.0f, 2.0f, 0.0f};  // walked on during the delay
    engine->runFrames(8);                               // the delay ends on frame 18: the way begins here
    EXPECT_EQ(o->transform().position(), (Vec3{3.0f, 2.0f, 0.0f}));
    // Six of the twelve frames are half the way: x from 3 to 5 is at 4, and y from 2 to -2 is at
    // 0.
    engine->runFrames(6);
    EXPECT_NEAR(o->transform().position().x, 4.0f, 1e-5);
    EXPECT_NEAR(o->transform().position().y, 0.0f, 1e-5);
    // This is frame 29, one short of arrival. The next step must land on the goal exactly, so the
    // comparison there allows no rounding error.
    engine->runFrames(5);
    EXPECT_NE(o->transform().position(), (Vec3{5.0f, -2.0f, 1.0f}));
    EXPECT_TRUE(completed.empty());
    engine->step();
    EXPECT_EQ(o->transform().position(), (Vec3{5.0f, -2.0f, 1.0f}));
    EXPECT_EQ(completed, (std::vector<std::int64_t>{f + 30}));
    engine->runFrames(10);
    EXPECT_EQ(completed.size(), 1u);
    EXPECT_EQ(Tween::activeCount(), 0);
}

TEST_F(TweenTest, ATweenCountsFromTheFrameItWasMadeInWhicheverPhaseMadeIt) {
    enum class From { BeforeTheStep, Update, LateUpdate };
    for (From from : {From::BeforeTheStep, From::Update, From::LateUpdate}) {
        SCOPED_TRACE(static_cast<int>(from));
        auto o = make("o");
        auto& d = o->addComponent<Driver>();
        // Without this step the driver's first update would also be its start, and the phases
        // would not be compared on equal terms.
        engine->step();  // the driver starts
        // If the callback never comes, arrived stays at -1 and the difference below cannot be 12.
        std::int64_t made = -1, arrived = -1;
        auto go = [&] {
            made = frame();
            Tween::moveTo(o->transform(), {1.0f, 0.0f, 0.0f}, 0.2f).onComplete([&] { arrived = frame(); });
        };
        // Here the tween is made between frames, so frame() still gives the number of the last
        // finished one. The other two run go inside the next frame and read that frame's number.
        if (from == From::BeforeTheStep) go();
        if (from == From::Update) d.onUpdate = go;
        if (from == From::LateUpdate) d.onLateUpdate = go;
        engine->runFrames(20);
        EXPECT_EQ(arrived - made, 12);
        GameObject::destroy(o.get());
    }
}

TEST_F(TweenTest, EachEasingCoversItsShareOfTheWayAtTheMidpoint) {
    struct Row {
        Ease ease;
        float half;  // share of the way at half the time
    };
    // The sine and cosine of 45 degrees, which is where the sine easings stand at half time.
    const float s2 = std::sqrt(0.5f);
    const Row rows[] = {
        {Ease::Linear, 0.5f},     {Ease::InQuad, 0.25f},       {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},  {Ease::InCubic, 0.125f},     {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f}, {Ease::InSine, 1.0f - s2},   {Ease::OutSine, s2},
        {Ease::InOutSine, 0.5f},  {Ease::InBack, -0.0876975f}, {Ease::OutBack, 1.0876975f},
    };
    // Each easing is checked twice, as a plain function and through a running move. The move lasts
    // 24 frames, so after 12 it must show the row's share: InBack gives 10 * -0.0876975, about
    // -0.88, which is behind the start.
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.ease));
        EXPECT_EQ(easeAt(r.ease, 0.0f), 0.0f);
        EXPECT_EQ(easeAt(r.ease, 1.0f), 1.0f);
        EXPECT_EQ(easeAt(r.ease, 2.0f), 1.0f);  // past the end stays at the end
        auto o = make("mover");
        Tween::moveTo(o->transform(), {10.0f, 0.0f, 0.0f}, 0.4f, r.ease);
        engine->runFrames(12);
        EXPECT_NEAR(o->transform().position().x, 10.0f * r.half, 1e-4);
        engine->runFrames(12);
        EXPECT_EQ(o->transform().position().x, 10.0f);
        GameObject::destroy(o.get());
    }
    // The two halves of in-out meet at the middle: an eighth of the way at a quarter of the time.
    EXPECT_NEAR(easeAt(Ease::InOutQuad, 0.25f), 0.125f, 1e-6);
    // Worked out, the first half is 2 * 0.25 * 0.25 = 0.125, and the second mirrors it as 1 -
    // 0.125.
    EXPECT_NEAR(easeAt(Ease::InOutQuad, 0.75f), 0.875f, 1e-6);
    // The default easing is the one documented for pushes and knock-backs.
    auto o = make("pushed");
    Tween::moveTo(o->transform(), {10.0f, 0.0f, 0.0f}, 0.4f);
    engine->runFrames(12);
    EXPECT_NEAR(o->transform().position().x, 10.0f * easeAt(Tween::kDefaultEase, 0.5f), 1e-4);
}

TEST_F(TweenTest, StoppingOneATransformsOrAllLeavesObjectsWhereTheyAreWithoutCallbacks) {
    auto a = make("a"), b = make("b"), c = make("c");
    int callbacks = 0;
    auto count = [&] { ++callbacks; };
    auto a1 = Tween::moveTo(a->transform(), {6.0f, 0.0f, 0.0f}, 1.0f, Ease::Linear);
    a1.onComplete(count);
    // Two moves on one transform, as a knock-back over a walk: both are the object's.
    Tween::moveTo(b->transform(), {6.0f, 0.0f, 0.0f}, 1.0f, Ease::Linear).onComplete(count);
    Tween::moveLocalTo(b->transform(), {0.0f, 6.0f, 0.0f}, 2.0f, Ease::Linear).onComplete(count);
    auto c1 = Tween::moveTo(c->transform(), {6.0f, 0.0f, 0.0f}, 1.0f, Ease::Linear);
    c1.onComplete(count);
    engine->runFrames(30);

    EXPECT_TRUE(Tween::stop(a1));
    EXPECT_FALSE(a1.isActive());
    EXPECT_FALSE(Tween::stop(a1));  // a stale handle does nothing
    // Calls on the stale handle must neither fail nor bring the move back; the callback count at
    // the end would show it if they did.
    a1.onComplete(count).setDelay(5.0f);
    // The moves on a and c cover 6 units in 60 frames. The one on a stopped after 30 and keeps
    // 3.0, while c reaches 36 frames and so 3.6.
    engine->runFrames(6);
    EXPECT_EQ(a->transform().position(), (Vec3{3.0f, 0.0f, 0.0f}));  // the stopped move holds still
    EXPECT_NEAR(c->transform().position().x, 3.6f, 1e-4);            // the others run on
    EXPECT_TRUE(c1.isActive());

    // Both moves on b go at once, whether their goal was a world or a local one, which leaves only
    // c's.
    EXPECT_EQ(Tween::stopAll(b->transform()), 2);
    EXPECT_EQ(Tween::activeCount(), 1);
    // A fresh move on b gives the last stopAll something to stop after c's has been ended through
    // its object.
    Tween::moveTo(b->transform(), {-6.0f, 0.0f, 0.0f}, 1.0f).onComplete(count);
    EXPECT_EQ(Tween::stopAll(*c), 1);
    EXPECT_EQ(Tween::stopAll(), 1);
    EXPECT_EQ(Tween::stopAll(), 0);
    const Vec3 bAt = b->transform().position();
    // 120 frames is as long as the longest of the stopped moves, so any that had survived would
    // have arrived and called back by now.
    engine->runFrames(120);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(b->transform().position(), bAt);
    EXPECT_NEAR(c->transform().position().x, 3.6f, 1e-4);
}

TEST_F(TweenTest, CallbacksMayChainMovesAndStopOthersDuringTheStep) {
    // A sweep there and back: the second leg is made in the first's callback and counts from its frame.
    auto pet = make("pet", {-5.0f, 1.0f, 0.0f});
    auto other = make("other");
    std::vector<std::int64_t> legs;
    const auto f = frame();
    auto far = Tween::moveTo(other->transform(), {100.0f, 0.0f, 0.0f}, 10.0f, Ease::Linear);
    Tween::moveTo(pet->transform(), {5.0f, 1.0f, 0.0f}, 0.5f, Ease::Linear).onComplete([&] {
        legs.push_back(frame());
        Tween::stopAll();  // the sweep's end stops every move, including ones not yet stepped
        // The second leg has to be made after stopAll, which would otherwise end it along with the
        // rest.
        Tween::moveTo(pet->transform(), {-5.0f, 1.0f, 0.0f}, 0.5f, Ease::Linear).onComplete([&] {
            legs.push_back(frame());
        });
    });
    engine->runFrames(30);
    EXPECT_EQ(pet->transform().position(), (Vec3{5.0f, 1.0f, 0.0f}));
    EXPECT_FALSE(far.isActive());
    // Read after the stop rather than worked out, so the test does not depend on whether the far
    // move was still stepped in the frame that ended it.
    const float otherX = other->transform().position().x;
    // Half of the second leg's 30 frames, so the pet is midway between 5 and -5.
    engine->runFrames(15);
    EXPECT_NEAR(pet->transform().position().x, 0.0f, 1e-4);
    engine->runFrames(15);
    EXPECT_EQ(legs, (std::vector<std::int64_t>{f + 30, f + 60}));
    EXPECT_EQ(pet->transform().position(), (Vec3{-5.0f, 1.0f, 0.0f}));
    EXPECT_FLOAT_EQ(other->transform().position().x, otherX);
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTweenQuietly) {
    auto enemy = make("enemy");
    auto keep = make("keep");
    bool called = false;
    Tween::moveTo(enemy->transform(), {4.0f, 0.0f, 0.0f}, 0.5f).onComplete([&] { called = true; });
    // Another tween's callback destroys the target mid-step, and a tween made on a dying object
    // never moves it.
    Tween::moveTo(keep->transform(), {1.0f, 0.0f, 0.0f}, 0.1f).onComplete([&] {
        GameObject::destroy(enemy.get());
    });
    // The short move arrives on frame 6 and its callback destroys the enemy, whose own move would
    // have needed 30. The reference reads as empty from then on.
    engine->runFrames(6);
    EXPECT_FALSE(enemy);
    // Well past frame 30, when the enemy's callback would have been due.
    engine->runFrames(60);
    EXPECT_FALSE(called);
    EXPECT_EQ(Tween::activeCount(), 0);

    auto gone = make("gone");
    // Unlike the enemy, this target dies before its tween has had a single step.
    auto h = Tween::moveTo(gone->transform(), {1.0f, 1.0f, 0.0f}, 0.2f);
    GameObject::destroy(gone.get());
    engine->runFrames(2);  // the object is freed at the frame's end; the tween must not touch it
    EXPECT_FALSE(h.isActive());
    EXPECT_EQ(Tween::stopAll(), 0);
}

TEST_F(TweenTest, GameTimeTweensFreezeWhilePausedAndRealTimeOnesRunOn) {
    struct Row {
        const char* what;
        float gameScale;
        bool unscaled;
        int framesToArrive;  // -1: still on its way after 120 frames
    };
    const Row rows[] = {
        {"normal", 1.0f, false, 30},
        {"paused", 0.0f, false, -1},
        {"slow motion of a victory", 0.5f, false, 60},
        {"an interface slide while paused", 0.0f, true, 30},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        engine->time().setScale(r.gameScale);
        auto o = make("o");
        std::int64_t arrived = -1;
        const auto f = frame();
        // The scale multiplies the time a tween sees: 0.5 s at half scale takes 60 frames, and at
        // zero scale no time passes at all unless the tween is set to unscaled.
        Tween::moveTo(o->transform(), {3.0f, 0.0f, 0.0f}, 0.5f).setUnscaled(r.unscaled).onComplete([&] {
            arrived = frame() - f;
        });
        engine->runFrames(120);
        EXPECT_EQ(arrived, r.framesToArrive);
        if (r.framesToArrive < 0) {
            EXPECT_EQ(o->transform().position(), Vec3{});
        }
        // The paused row's tween is still active here and would otherwise outlast its row.
        Tween::stopAll();
        GameObject::destroy(o.get());
        engine->time().setScale(1.0f);
    }
}

TEST_F(TweenTest, WorldMovesAllowForTheParentAndLocalMovesDoNot) {
    auto parent = make("carrier", {10.0f, 0.0f, 0.0f});
    auto child = GameObject::create("beam", parent.get());
    Tween::moveTo(child->transform(), {12.0f, 3.0f, 0.0f}, 0.1f);
    engine->runFrames(6);
    // With the parent at x = 10, the world goal of 12 is a local 2. The local goal of 0 further
    // down is a world 10.
    EXPECT_EQ(child->transform().position(), (Vec3{12.0f, 3.0f, 0.0f}));
    EXPECT_EQ(child->transform().localPosition, (Vec3{2.0f, 3.0f, 0.0f}));
    Tween::moveLocalTo(child->transform(), {0.0f, 1.0f, 0.0f}, 0.1f);
    engine->runFrames(6);
    EXPECT_EQ(child->transform().localPosition, (Vec3{0.0f, 1.0f, 0.0f}));
    EXPECT_EQ(child->transform().position(), (Vec3{10.0f, 1.0f, 0.0f}));
}
