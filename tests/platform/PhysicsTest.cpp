/*
 * Checks the 2D physics by stepping a whole engine frame by frame and looking at contacts,
 * collider shapes and moving bodies. Contact tests build named objects whose Recorder components
 * write into one shared log, so both the number and the order of the callbacks can be compared
 * with an expected list. Body tests read positions and velocities after steps of 1/60 s. Many
 * expected values sit exactly on a boundary, since touching edges count as contact.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/TestEngine.h"

using namespace zb;

namespace {

// Writes "receiver<other" for every entry it hears.
class Recorder : public Component {
public:
    // Keeps a reference, not a copy: the recorders of a test share the fixture's log, which is
    // what makes the order between different objects visible.
    explicit Recorder(std::vector<std::string>& log) : log_(log) {}
    void onTriggerEnter2D(Collider2D& other) override {
        log_.push_back(gameObject().name + "<" + other.gameObject().name);
    }

private:
    std::vector<std::string>& log_;
};

// Destroys whatever tagged "victim" it touches.
class Killer : public Component {
public:
    void onTriggerEnter2D(Collider2D& other) override {
        // The object is destroyed while the contacts of the step are still being reported, which
        // is the situation the destruction test needs.
        if (other.compareTag("victim")) GameObject::destroy(&other.gameObject());
    }
};

// Destroys its own object at its first contact.
class SelfDestroyer : public Component {
public:
    void onTriggerEnter2D(Collider2D& /*other*/) override { GameObject::destroy(&gameObject()); }
};

// Moves its object by a fixed step in every update.
class Mover : public Component {
public:
    explicit Mover(float dx) : dx_(dx) {}
    void update() override { transform().translate({dx_, 0.0f, 0.0f}); }

private:
    float dx_;
};

class PhysicsTest : public zbtest::EngineTest {
protected:
    // Creates the object under an optional parent; pos is local to that parent. The handle goes
    // into objects, so the index there follows the order of creation through these helpers.
    GameObject& object(const std::string& name, Vec3 pos, GameObject* parent = nullptr) {
        Ref<GameObject> o = GameObject::create(name, parent);
        o->transform().localPosition = pos;
        objects.push_back(o);
        return *o;
    }
    Collider2D& box(const std::string& name, Vec3 pos, Vec2 size, GameObject* parent = nullptr) {
        GameObject& o = object(name, pos, parent);
        // The Recorder is added before the collider and before whatever a test adds later, such as
        // a Killer.
        o.addComponent<Recorder>(log);
        return o.addComponent<Collider2D>().setBox(size);
    }
    Collider2D& circle(const std::string& name, Vec3 pos, float r, GameObject* parent = nullptr) {
        GameObject& o = object(name, pos, parent);
        o.addComponent<Recorder>(log);
        return o.addComponent<Collider2D>().setCircle(r);
    }
    PhysicsSystem& physics() { return engine->system<PhysicsSystem>(); }

    // Holding a Ref here does not keep an object alive: it turns false once the object has been
    // destroyed and freed, which one test checks through objects[1].
    std::vector<Ref<GameObject>> objects;
    std::vector<std::string> log;
};

using Strings = std::vector<std::string>;

}  // namespace

// --- contacts --------------------------------------------------------------------------------------

TEST_F(PhysicsTest, ColliderEntryIsReportedOnceToBothSidesInTheFrameOfTheMove) {
    // The right edge starts at -2.5 and has 2.25 to go, which is nine steps. Quarters are exact in
    // binary floating point, so the edges meet precisely and the frame number is reliable.
    Collider2D& hero = box("hero", {-3, 0, 0}, {1, 2});
    hero.gameObject().tag = "hero";
    hero.gameObject().addComponent<Mover>(0.25f);
    Collider2D& coin = circle("coin", {0, 0, 0}, 0.25f);
    // A second listener on the coin hears it too; a switched-off one does not.
    coin.gameObject().addComponent<Recorder>(log).setEnabled(false);
    coin.gameObject().addComponent<Recorder>(log);
    int exits = 0;
    hero.onTriggerExit.subscribe([&](Collider2D& other) { exits += &other == &coin ? 1 : 0; });

    // The hero's right edge (x + 0.5) meets the coin's left (-0.25) after 9 moves of 0.25.
    engine->runFrames(8);
    EXPECT_TRUE(log.empty());
    engine->step();
    // The coin's two enabled recorders each write a line, hence two entries from the coin and one
    // from the hero.
    EXPECT_EQ(log, (Strings{"hero<coin", "coin<hero", "coin<hero"}));
    EXPECT_TRUE(hero.isTouching(coin));
    EXPECT_TRUE(coin.isTouching(hero));

    // Walking through the coin: still one entry. Walking off it: one exit, and the pair is forgotten.
    log.clear();
    // After these six frames the hero stands at x = 0.75, its left edge at 0.25, exactly on the
    // coin's right edge. That still counts as touching; the exit comes with the next step.
    engine->runFrames(6);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(hero.isTouching(coin));
    engine->runFrames(10);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(hero.isTouching(coin));
    EXPECT_EQ(physics().contactCount(), 0u);
}

TEST_F(PhysicsTest, ColliderShownAgainHitsWhatItAlreadyOverlaps) {
    GameObject& hero = object("hero", {0, 0, 0});
    hero.tag = "hero";
    hero.addComponent<Collider2D>().setBox({1, 2});
    // The punch spans 0.3 to 1.3. It overlaps the enemy, which starts at 1.0, and also the hero's
    // body, which ends at 0.5, so the parent and child rule is exercised along with the hit.
    Collider2D& punch = box("boxFake", {0.8f, 0, 0}, {1, 1}, &hero);
    punch.gameObject().tag = "heroAtt";
    punch.gameObject().setActive(false);
    Collider2D& enemy = box("enemy", {1.5f, 0, 0}, {1, 2});

    engine->runFrames(3);
    EXPECT_TRUE(log.empty());  // the hero's own body never meets its punch box

    // Every way of hiding and showing the box, including both within one frame, is a new punch.
    const std::vector<std::function<void()>> showAgain = {
        [&] { punch.gameObject().setActive(true); },
        [&] {
            punch.gameObject().setActive(false);
            engine->step();
            punch.gameObject().setActive(true);
        },
        [&] {
            // No step runs between hiding and showing, so comparing the state at frame ends would
            // miss it; the switch itself has to make the collider forget its contacts.
            punch.gameObject().setActive(false);
            punch.gameObject().setActive(true);
        },
        [&] {
            punch.setEnabled(false);
            punch.setEnabled(true);
        },
        [&] {
            // Switching the parent must reach the punch box, although its own active flag does not
            // change.
            hero.setActive(false);
            hero.setActive(true);
        },
    };
    // The order counts: the first way turns the box on, and the later ones start from a box that
    // is active and touching.
    for (std::size_t i = 0; i < showAgain.size(); ++i) {
        log.clear();
        showAgain[i]();
        // The overlap lasts through these five frames, yet one entry per side is expected.
        engine->runFrames(5);
        EXPECT_EQ(log, (Strings{"boxFake<enemy", "enemy<boxFake"})) << "way " << i;
        EXPECT_TRUE(punch.isTouching(enemy));
    }
}

TEST_F(PhysicsTest, ColliderShapeFollowsWorldPositionScaleAndMirroring) {
    // center and half are the expected world values; the rest is input. The box is 2 by 1, so its
    // unscaled half size is (1, 0.5).
    struct Case {
        const char* name;
        Vec3 parentScale;
        Vec3 scale;
        Vec3 localPos;
        Vec2 offset;
        Vec2 center;  // world
        Vec2 half;
    };
    // The parent stands at x = 5.
    const std::vector<Case> cases = {
        {"plain", {1, 1, 1}, {1, 1, 1}, {0, 0, 0}, {1.5f, 0.5f}, {6.5f, 0.5f}, {1, 0.5f}},
        {"facing left", {1, 1, 1}, {-1, 1, 1}, {0, 0, 0}, {1.5f, 0.5f}, {3.5f, 0.5f}, {1, 0.5f}},
        {"under a flipped parent", {-1, 1, 1}, {1, 1, 1}, {1, 0, 0}, {1.5f, 0.5f}, {2.5f, 0.5f}, {1, 0.5f}},
        {"flipped twice", {-1, 1, 1}, {-1, 1, 1}, {1, 0, 0}, {1.5f, 0.5f}, {5.5f, 0.5f}, {1, 0.5f}},
        {"scaled parent", {2, 2, 1}, {1, 1, 1}, {1, 1, 0}, {0.5f, 0}, {8, 2}, {2, 1}},
        {"scaled and facing left", {2, 1, 1}, {-1, 1, 1}, {1, 0, 0}, {0.5f, 0}, {6, 0}, {2, 0.5f}},
    };
    for (const Case& c : cases) {
        GameObject& parent = object("parent", {5, 0, 0});
        parent.transform().localScale = c.parentScale;
        GameObject& child = object("child", c.localPos, &parent);
        child.transform().localScale = c.scale;
        Collider2D& col = child.addComponent<Collider2D>().setBox({2, 1}, c.offset);
        // Read without stepping the engine, so the shape must be worked out from the current
        // transforms. In "scaled and facing left" the child stands at 5 + 2 * 1 = 7, the offset
        // becomes 0.5 * 2 * -1 = -1, and the centre is 6.
        const Collider2D::World w = col.world();
        EXPECT_FLOAT_EQ(w.center.x, c.center.x) << c.name;
        EXPECT_FLOAT_EQ(w.center.y, c.center.y) << c.name;
        // Mirroring moves the centre, but the half size must stay positive.
        EXPECT_FLOAT_EQ(w.half.x, c.half.x) << c.name;
        EXPECT_FLOAT_EQ(w.half.y, c.half.y) << c.name;
        GameObject::destroy(&parent);
    }
}

TEST_F(PhysicsTest, ColliderOnAFlippedActorPunchesTheSideItFaces) {
    GameObject& actor = object("actor", {0, 0, 0});
    // The punch reaches from 0.5 to 1.5. Turned round it covers -1.5 to -0.5, which takes in the
    // object behind at -1.3 to -1.1.
    Collider2D& punch = actor.addComponent<Collider2D>().setBox({1, 1}, {1.0f, 0});
    actor.addComponent<Recorder>(log);
    box("behind", {-1.2f, 0, 0}, {0.2f, 1});

    engine->step();
    EXPECT_TRUE(log.empty());
    actor.transform().localScale.x = -1.0f;  // turn round
    engine->step();
    // objects[1] is "behind", the second object made in this test.
    EXPECT_TRUE(punch.isTouching(*objects[1]->getComponent<Collider2D>()));
    EXPECT_EQ(log, (Strings{"actor<behind", "behind<actor"}));
}

TEST_F(PhysicsTest, ColliderOverlapTablesCountTouchingEdges) {
    using W = Collider2D::World;
    // World shapes are built by hand, with no objects or transforms: a box has radius 0, a circle
    // has an empty half size.
    auto b = [](float x, float y, float hw, float hh) { return W{Collider2D::Shape::Box, {x, y}, {hw, hh}, 0}; };
    auto c = [](float x, float y, float r) { return W{Collider2D::Shape::Circle, {x, y}, {}, r}; };
    struct Case {
        const char* name;
        W a;
        W b;
        bool overlap;
    };
    // The corner cases use a 3-4-5 triangle: from (4, 5) to the corner (1, 1) is exactly 5, so
    // radius 5 touches and 4.99 does not. The circle at (1.8, 1.8) is 0.8 away on each axis but
    // about 1.13 from the corner, so testing the axes one by one would wrongly report a hit.
    const std::vector<Case> cases = {
        {"boxes crossing", b(0, 0, 1, 1), b(1.5f, 0.5f, 1, 1), true},
        {"box inside box", b(0, 0, 2, 2), b(0.5f, 0, 0.1f, 0.1f), true},
        {"boxes edge to edge", b(0, 0, 1, 1), b(2, 0, 1, 1), true},
        {"boxes corner to corner", b(0, 0, 1, 1), b(2, 2, 1, 1), true},
        {"boxes a hair apart", b(0, 0, 1, 1), b(2.001f, 0, 1, 1), false},
        {"boxes level in x, apart in y", b(0, 0, 1, 1), b(0.5f, 2.5f, 1, 1), false},
        {"box and flat box", b(0, 0, 1, 1), b(0, 1, 3, 0), true},
        {"circle centre in box", c(0.5f, 0.5f, 0.1f), b(0, 0, 1, 1), true},
        {"circle touching a side", c(2, 0, 1), b(0, 0, 1, 1), true},
        {"circle a hair off a side", c(2.001f, 0, 1), b(0, 0, 1, 1), false},
        {"circle touching a corner", c(4, 5, 5), b(0, 0, 1, 1), true},
        {"circle just short of a corner", c(4, 5, 4.99f), b(0, 0, 1, 1), false},
        {"circle off a corner, within both ranges' reach", c(1.8f, 1.8f, 1), b(0, 0, 1, 1), false},
        {"box inside circle", b(0, 0, 0.1f, 0.1f), c(0, 0, 3), true},
        {"circles touching", c(0, 0, 1), c(3, 0, 2), true},
        {"circles apart", c(0, 0, 1), c(3.01f, 0, 2), false},
        {"circles crossing diagonally", c(0, 0, 1), c(1, 1, 1), true},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(Collider2D::overlaps(k.a, k.b), k.overlap) << k.name;
        // The answer must not depend on the order of the arguments, which matters most where a box
        // meets a circle.
        EXPECT_EQ(Collider2D::overlaps(k.b, k.a), k.overlap) << k.name << " (swapped)";
    }
}

TEST_F(PhysicsTest, ColliderPairingRules) {
    struct Case {
        const char* name;
        // Runs on two overlapping trigger boxes before the step, so whatever it changes decides
        // whether they touch.
        std::function<void(Collider2D& a, Collider2D& b)> setup;
        bool touch;
    };
    const std::vector<Case> cases = {
        {"two triggers", [](Collider2D&, Collider2D&) {}, true},
        {"trigger and solid ground", [](Collider2D&, Collider2D& b) { b.isTrigger = false; }, true},
        {"two solids",
         [](Collider2D& a, Collider2D& b) {
             a.isTrigger = false;
             b.isTrigger = false;
         },
         false},
        {"ignored layers",
         [&](Collider2D& a, Collider2D& b) {
             a.layer = 3;
             b.layer = 5;
             // The layers are given in the opposite order to the colliders', so the rule has to
             // work both ways round.
             physics().ignoreLayerCollision(5, 3);
         },
         false},
        {"layers let touch again",
         [&](Collider2D& a, Collider2D& b) {
             a.layer = 3;
             b.layer = 5;
             physics().ignoreLayerCollision(3, 5);
             physics().ignoreLayerCollision(3, 5, false);
         },
         true},
        {"a layer ignoring itself", [&](Collider2D& a, Collider2D& b) {
             a.layer = b.layer = 7;
             physics().ignoreLayerCollision(7, 7);
         },
         false},
        {"grandchild", [](Collider2D& a, Collider2D& b) {
             b.gameObject().transform().setParent(&a.gameObject().transform());
             GameObject& mid = *GameObject::create("mid", &a.gameObject());
             // Moves b below "mid", itself a child of a, so the own-hierarchy rule must look
             // further up than the direct parent.
             b.gameObject().transform().setParent(&mid.transform());
         },
         false},
        {"child asking to touch its parent", [](Collider2D& a, Collider2D& b) {
             b.gameObject().transform().setParent(&a.gameObject().transform());
             // Set on the child alone; one side asking is enough.
             b.touchesOwnHierarchy = true;
         },
         true},
        {"siblings under one parent", [](Collider2D& a, Collider2D& b) {
             // A common parent does not make siblings part of each other's hierarchy, so pooled
             // objects can still meet.
             GameObject& pool = *GameObject::create("pool");
             a.gameObject().transform().setParent(&pool.transform());
             b.gameObject().transform().setParent(&pool.transform());
         },
         true},
    };
    for (const Case& k : cases) {
        // The layer rules belong to the physics system and outlast a case, so those set by an
        // earlier one are taken back here.
        physics().ignoreLayerCollision(3, 5, false);
        physics().ignoreLayerCollision(7, 7, false);
        Collider2D& a = box("a", {0, 0, 0}, {1, 1});
        Collider2D& b = box("b", {0.5f, 0, 0}, {1, 1});
        k.setup(a, b);
        log.clear();
        engine->step();
        EXPECT_EQ(a.isTouching(b), k.touch) << k.name;
        // A contact writes two lines, one for each side.
        EXPECT_EQ(log.size(), k.touch ? 2u : 0u) << k.name;
        GameObject::destroy(&a.gameObject());
        GameObject::destroy(&b.gameObject());
        // Lets the destroyed pair leave the engine before the next case puts new boxes in the same
        // place.
        engine->step();
    }

    // Colliders of one object never meet, whatever they ask.
    GameObject& o = object("two boxes", {0, 0, 0});
    o.addComponent<Recorder>(log);
    o.addComponent<Collider2D>().touchesOwnHierarchy = true;
    o.addComponent<Collider2D>().touchesOwnHierarchy = true;
    log.clear();
    engine->step();
    EXPECT_TRUE(log.empty());
}

TEST_F(PhysicsTest, ColliderDestroyedInsideAContactCallbackDropsOutSafely) {
    Collider2D& killer = box("killer", {0, 0, 0}, {2, 2});
    // Added after the Recorder that box() put there, so the killer has both listeners on one
    // object.
    killer.gameObject().addComponent<Killer>();
    Collider2D& victim = box("victim", {0.5f, 0, 0}, {1, 1});
    victim.gameObject().tag = "victim";
    Collider2D& witness = box("witness", {0.6f, 0, 0}, {1, 1});
    // Meets the killer at -1 to 0 and the first victim along the edge x = 0, but not the witness,
    // which starts at 0.1.
    Collider2D& second = box("second victim", {-0.5f, 0, 0}, {1, 1});
    second.gameObject().tag = "victim";

    engine->step();
    // The killer hears its victims and destroys each before it can hear back; the witness meets
    // only the killer, its contacts with the destroyed ones being dropped.
    EXPECT_EQ(log, (Strings{"killer<victim", "killer<witness", "witness<killer", "killer<second victim"}));
    // The victims' colliders must be out of the system by the end of this very step; the killer
    // and the witness remain, with their one contact.
    EXPECT_EQ(physics().colliderCount(), 2u);
    EXPECT_EQ(physics().contactCount(), 1u);
    EXPECT_TRUE(killer.isTouching(witness));

    // Freed at the end of the frame, then many frames more with nothing left dangling.
    log.clear();
    engine->runFrames(10);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(objects[1]);

    // A callback destroying its own object, with more of its contacts still to come: its other
    // listener and its later contact (with the witness) are skipped.
    GameObject& self = object("self-destroyer", {0.6f, 0, 0});
    self.addComponent<SelfDestroyer>();
    // Added after the SelfDestroyer, so this listener would come next when the object destroys
    // itself; it must write nothing.
    self.addComponent<Recorder>(log);
    self.addComponent<Collider2D>().setBox({1, 1});
    engine->runFrames(3);
    EXPECT_EQ(log, (Strings{"killer<self-destroyer"}));
    EXPECT_EQ(physics().colliderCount(), 2u);
    EXPECT_EQ(physics().contactCount(), 1u);
}

TEST_F(PhysicsTest, ColliderContactsComeInCreationOrderWhereverTheyStand) {
    // Made right to left, so their order along x is the reverse of their creation order.
    box("A", {3, 0, 0}, {4, 1});
    box("B", {2, 0, 0}, {4, 1});
    box("C", {1, 0, 0}, {4, 1});
    box("D", {0, 0, 0}, {4, 1});
    engine->step();
    // Pairs are ordered by their older member, then by the younger one, and in each pair the older
    // hears first. Four boxes that all overlap make 6 pairs and 12 lines. An order taken from
    // positions along x would begin with D.
    EXPECT_EQ(log, (Strings{"A<B", "B<A", "A<C", "C<A", "A<D", "D<A", "B<C", "C<B", "B<D", "D<B", "C<D", "D<C"}));
}

TEST_F(PhysicsTest, ColliderSweepFindsExactlyThePairsEveryPairTestFinds) {
    // The fixed seed gives the same scatter in each run, so a mismatch can be reproduced.
    Random rnd(42);
    std::vector<Collider2D*> all;
    for (int i = 0; i < 60; ++i) {
        const Vec3 pos{rnd.rangeFloat(-10, 10), rnd.rangeFloat(-2, 2), 0};
        GameObject& o = object("c" + std::to_string(i), pos);
        auto& col = o.addComponent<Collider2D>();
        // Mixes circles with boxes, mirrors some objects and makes every fifth collider solid, so
        // that solid pairs such as 0 and 5 must be left out even where they overlap.
        if (i % 3 == 0) {
            col.setCircle(rnd.rangeFloat(0.1f, 1.0f), {rnd.rangeFloat(-1, 1), 0});
        } else {
            col.setBox({rnd.rangeFloat(0.1f, 3), rnd.rangeFloat(0.1f, 2)}, {rnd.rangeFloat(-1, 1), 0});
        }
        if (i % 7 == 0) o.transform().localScale.x = -1.0f;
        col.isTrigger = i % 5 != 0;
        all.push_back(&col);
    }
    engine->step();
    std::size_t expected = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            // The reference answer: the pairing rule and the overlap test applied directly to all
            // 1770 pairs, with no sweep involved.
            const bool touch = physics().canTouch(*all[i], *all[j]) && all[i]->overlaps(*all[j]);
            expected += touch ? 1 : 0;
            EXPECT_EQ(all[i]->isTouching(*all[j]), touch) << i << " and " << j;
        }
    }
    // The total catches contacts left over or counted twice, which the pair by pair check can't
    // show.
    EXPECT_EQ(physics().contactCount(), expected);
    EXPECT_GT(expected, 20u);  // the scatter is dense enough to mean something
}

// --- bodies ----------------------------------------------------------------------------------------

TEST_F(PhysicsTest, RigidbodyCoinThrownUpFallsBackToItsGroundAndRests) {
    GameObject& coin = object("coin", {2, -0.3f, 0});
    auto& body = coin.addComponent<Rigidbody2D>();
    body.setGround(-0.3f);
    body.addForce({60, 400});  // a push over one step: 1 and 6.67 units per second

    float peak = -0.3f, lowest = -0.3f;
    // Frame numbers, with -1 for not yet seen, so that the first occurrence is kept.
    int touchdown = -1, rest = -1;
    for (int f = 1; f <= 240; ++f) {
        engine->step();
        const Vec3 p = coin.transform().position();
        peak = std::max(peak, p.y);
        lowest = std::min(lowest, p.y);
        // Comparing floats exactly works because a landing coin is put at the ground value itself.
        // The first frame is left out because the coin starts on the ground.
        if (touchdown < 0 && f > 1 && p.y == -0.3f) touchdown = f;
        if (rest < 0 && body.isResting()) rest = f;
    }
    // Up v²/2g = 2.27 units (a little less in steps) and down again in 2v/g = 1.36 s.
    EXPECT_NEAR(peak - -0.3f, 2.2f, 0.06f);
    EXPECT_GE(lowest, -0.3f);
    // 1.36 s at 60 steps per second is about 82 frames.
    EXPECT_NEAR(touchdown, 82, 2);
    // A hop of 0.4 s at a third of the speed, a smaller one, a slide, and still within three seconds.
    EXPECT_GT(rest, touchdown + 24);
    EXPECT_LT(rest, 180);
    EXPECT_FLOAT_EQ(coin.transform().position().y, -0.3f);
    // About 1.9 s in the air at 1 unit per second, then a short slide.
    const float x = coin.transform().position().x;
    EXPECT_GT(x, 3.9f);
    EXPECT_LT(x, 4.2f);
    engine->runFrames(10);
    // Once at rest the coin must not creep on sideways.
    EXPECT_FLOAT_EQ(coin.transform().position().x, x);
}

TEST_F(PhysicsTest, RigidbodyForceIsSpreadOverAStepAndAnImpulseActsAtOnce) {
    GameObject& o = object("body", {0, 10, 0});
    auto& body = o.addComponent<Rigidbody2D>();
    body.gravityScale = 0.0f;
    body.mass = 2.0f;
    body.addForce({0, 120});
    // A plain force is only collected here; the velocity changes in the next step.
    EXPECT_FLOAT_EQ(body.velocity.y, 0.0f);
    engine->step();
    EXPECT_FLOAT_EQ(body.velocity.y, 1.0f);  // 120 / 2 kg over 1/60 s
    body.addForce({4, 0}, ForceMode2D::Impulse);
    // 4 / 2 kg, visible before any step has run.
    EXPECT_FLOAT_EQ(body.velocity.x, 2.0f);
    engine->step();
    EXPECT_FLOAT_EQ(body.velocity.y, 1.0f);  // a force lasts one step only
    EXPECT_NEAR(o.transform().position().x, 2.0f / 60.0f, 1e-6f);
}

TEST_F(PhysicsTest, RigidbodyPausedGameFreezesBodiesAndKeepsTheirPushes) {
    GameObject& o = object("coin", {0, 1, 0});
    auto& body = o.addComponent<Rigidbody2D>();
    body.setGround(0.0f);
    body.velocity = {1, 2};
    engine->step();
    const Vec3 at = o.transform().position();
    const Vec2 v = body.velocity;

    engine->time().setScale(0.0f);
    // Pushed while time stands still: the force must be kept, not used up by the thirty paused
    // frames.
    body.addForce({0, 600});
    engine->runFrames(30);
    EXPECT_EQ(o.transform().position(), at);
    EXPECT_EQ(body.velocity, v);

    // On resume the push made during the pause still throws it up.
    engine->time().setScale(1.0f);
    engine->step();
    // The push is worth 600 / 60 = 10 units per second, and gravity takes about 0.16 of it in the
    // same step, so 9 leaves some room.
    EXPECT_GT(body.velocity.y, v.y + 9.0f);
    EXPECT_GT(o.transform().position().y, at.y);

    // Slow motion moves it by half the distance per frame.
    engine->time().setScale(0.5f);
    const Vec3 before = o.transform().position();
    const float vx = body.velocity.x;
    engine->step();
    // Half of a 1/60 s step, so the distance is the speed divided by 120.
    EXPECT_NEAR(o.transform().position().x - before.x, vx / 120.0f, 1e-6f);
}

TEST_F(PhysicsTest, RigidbodyConstraintsDragAndSwitchingOff) {
    // The flags say which of the starting motions should still show in the transform after half a
    // second.
    struct Case {
        const char* name;
        RigidbodyConstraints2D constraints;
        float drag;
        bool enabled;
        bool movesX;
        bool movesY;
        bool turns;
    };
    using C = RigidbodyConstraints2D;
    const std::vector<Case> cases = {
        {"free", C::None, 0, true, true, true, true},
        {"freeze x", C::FreezePositionX, 0, true, false, true, true},
        {"freeze y", C::FreezePositionY, 0, true, true, false, true},
        {"freeze rotation", C::FreezeRotation, 0, true, true, true, false},
        {"freeze all (a coin picked up)", C::FreezeAll, 0, true, false, false, false},
        {"freeze position", C::FreezePositionX | C::FreezePositionY, 0, true, false, false, true},
        {"switched off", C::None, 0, false, false, false, false},
    };
    for (const Case& k : cases) {
        GameObject& o = object(k.name, {0, 5, 0});
        auto& body = o.addComponent<Rigidbody2D>();
        body.velocity = {2, 1};
        body.angularVelocity = 90;
        body.constraints = k.constraints;
        body.setEnabled(k.enabled);
        engine->runFrames(30);
        const Vec3 p = o.transform().position();
        // Compared exactly with the starting value: a frozen axis may not drift even by a rounding
        // error.
        EXPECT_EQ(p.x != 0.0f, k.movesX) << k.name;
        EXPECT_EQ(p.y != 5.0f, k.movesY) << k.name;
        EXPECT_EQ(o.transform().localEulerAngles.z != 0.0f, k.turns) << k.name;
        // Freezing x must also clear the speed, or the body would shoot off when released. The
        // switched-off body is left out of this check.
        if (!k.movesX && k.enabled) {
            EXPECT_EQ(body.velocity.x, 0.0f) << k.name;
        }
        GameObject::destroy(&o);
    }

    // Released again, a frozen body falls from where it was held.
    GameObject& held = object("held", {0, 5, 0});
    auto& body = held.addComponent<Rigidbody2D>();
    body.constraints = RigidbodyConstraints2D::FreezeAll;
    engine->runFrames(10);
    // The body must start from rest here, having gathered no falling speed while it was held.
    body.constraints = RigidbodyConstraints2D::None;
    engine->runFrames(10);
    EXPECT_LT(held.transform().position().y, 5.0f);

    // Drag slows a sliding body; without gravity and drag it keeps its speed.
    GameObject& a = object("no drag", {0, 0, 0});
    GameObject& b = object("drag", {0, 0, 0});
    for (GameObject* g : {&a, &b}) {
        auto& r = g->addComponent<Rigidbody2D>();
        r.gravityScale = 0.0f;
        r.velocity = {3, 0};
        r.drag = g == &b ? 1.0f : 0.0f;
    }
    engine->runFrames(60);
    EXPECT_NEAR(a.getComponent<Rigidbody2D>()->velocity.x, 3.0f, 1e-5f);
    // Drag 1 divides the speed by 1 + 1/60 in each step, a factor of 60/61. Sixty steps bring 3
    // down to about 1.11.
    EXPECT_NEAR(b.getComponent<Rigidbody2D>()->velocity.x, 3.0f * std::pow(60.0f / 61.0f, 60.0f), 1e-4f);
}

TEST_F(PhysicsTest, RigidbodyCoinMeetsTheHeroWhereItIsDrawn) {
    // A falling coin is touched in the frame it reaches the hero, not a frame later.
    Collider2D& hero = box("hero", {0, 0, 0}, {1, 2});
    hero.gameObject().tag = "hero";
    Collider2D& coin = circle("coin", {0, 3, 0}, 0.2f);
    auto& body = coin.gameObject().addComponent<Rigidbody2D>();
    // The ground lies below the hero's top, so the coin reaches the hero first, with its centre at
    // about 1.2.
    body.setGround(-0.3f);
    int frame = 0;
    // The fall takes about 0.6 s; the limit of 120 frames ends the loop if no contact is reported.
    while (log.empty() && frame < 120) {
        engine->step();
        ++frame;
    }
    ASSERT_EQ(log, (Strings{"hero<coin", "coin<hero"}));
    EXPECT_LE(coin.world().center.y - 0.2f, 1.0f);
    // The velocity is negative, so subtracting one frame's movement lifts the coin back to where
    // it was a frame earlier. There its bottom was still above the hero's top at 1.0, so the
    // contact was not reported late.
    EXPECT_GT(coin.world().center.y - 0.2f - body.velocity.y / 60.0f, 1.0f);
}
