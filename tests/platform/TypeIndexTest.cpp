/*
 * Checks that the scene manager's look-ups by type give the same answer as a plain walk over every
 * object. Churn changes the scenes at random during its update, and after each change the indexed
 * results are compared with scanned() for a set of related component types, with and without
 * inactive objects. The test repeats the comparison between frames and across a scene load.
 * Results must match in order as well as in content, since whole vectors are compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "support/TestEngine.h"

using namespace zb;

namespace {

struct Base : Component {};
struct Left : Base {};
struct Right : Base {};
struct Apart : Component {};
// A second base, so a cast to it moves the pointer.
struct Tagged {
    virtual ~Tagged() = default;
    // A pointer cast to the wrong place would not read 7 here, so the value shows that the index
    // adjusts pointers for the second base.
    int tag = 7;
};
// Look-ups for Component, Base, Right, Both and Tagged must all find this one, and those for Left
// and Apart must not.
struct Both : Right, Tagged {};

// What the look-ups returned before they had an index: every component of every object, cast.
template <class T>
std::vector<T*> scanned(const SceneManager& scenes, bool includeInactive) {
    std::vector<T*> out;
    for (auto& o : scenes.allObjects()) {
        if (!includeInactive && !o->activeInHierarchy()) continue;
        for (auto& c : o->components()) {
            // Destroyed components can stay in the lists until the frame ends, but a look-up must
            // already leave them out.
            if (c->isDestroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
    }
    return out;
}

template <class T>
void expectSameAsScan(const SceneManager& scenes, const std::string& when) {
    for (bool inactive : {false, true}) {
        const auto expected = scanned<T>(scenes, inactive);
        ASSERT_EQ(scenes.findObjectsOfType<T>(inactive), expected) << when << " inactive=" << inactive;
        // The single look-up must return the first of the full result, not just any match, and
        // null when there is none.
        ASSERT_EQ(scenes.findObjectOfType<T>(inactive), expected.empty() ? nullptr : expected.front())
            << when << " inactive=" << inactive;
    }
}

void expectAllSameAsScan(const SceneManager& scenes, const std::string& when) {
    expectSameAsScan<Component>(scenes, when);
    expectSameAsScan<Base>(scenes, when);
    expectSameAsScan<Left>(scenes, when);
    expectSameAsScan<Right>(scenes, when);
    expectSameAsScan<Both>(scenes, when);
    expectSameAsScan<Tagged>(scenes, when);
    expectSameAsScan<Apart>(scenes, when);
}

// Changes the scenes at random from inside a frame's update and checks the look-ups after each change,
// while destroyed objects still wait for the end of the frame.
struct Churn : Component {
    // A fixed seed repeats the same run of changes, so the change number in a failure message
    // leads back to the same state.
    Random dice{11};
    std::vector<Ref<GameObject>> made;
    int changes = 0;

    void update() override {
        for (int i = 0; i < 12; ++i) {
            change();
            ++changes;
            expectAllSameAsScan(Engine::current().scenes(), "change " + std::to_string(changes));
            // A failed ASSERT only leaves the helper it stands in, so the loop has to ask for
            // itself whether to stop.
            if (::testing::Test::HasFatalFailure()) return;
        }
    }

    GameObject* pick() {
        // References to objects that are gone are dropped first, so a pick is never empty unless
        // the list is. The index relies on rangeInt leaving out its upper bound.
        std::erase_if(made, [](const Ref<GameObject>& r) { return !r; });
        return made.empty()
                   ? nullptr
                   : made[static_cast<std::size_t>(dice.rangeInt(0, static_cast<int>(made.size())))].get();
    }

    void addSome(GameObject& o) {
        switch (dice.rangeInt(0, 5)) {
            case 0:
                o.addComponent<Left>();
                break;
            case 1:
                o.addComponent<Right>();
                break;
            case 2:
                o.addComponent<Both>();
                break;
            case 3:
                o.addComponent<Apart>();
                break;
            default:
                o.addComponent<Base>();
                break;
        }
    }

    void change() {
        // Null until something has been made, so each case that needs an object tests for it and
        // may change nothing. Such a round still counts as a change and is compared.
        GameObject* some = pick();
        switch (dice.rangeInt(0, 7)) {
            case 0:
            // Two of the numbers lead to creation, which keeps objects coming while others are
            // destroyed.
            case 1: {
                auto o = GameObject::create("made", some && dice.rangeInt(0, 2) ? some : nullptr);
                addSome(*o);
                if (dice.rangeInt(0, 2)) addSome(*o);
                made.push_back(o);
                break;
            }
            case 2:
                if (some) addSome(*some);
                break;
            case 3:
                if (some) GameObject::destroy(some);
                break;
            case 4:
                if (some) some->setActive(!some->activeSelf());
                break;
            case 5:
                if (some) GameObject::dontDestroyOnLoad(*some);
                break;
            default:
                if (some) {
                    // The scan does not look at the enabled flag, so a disabled component must
                    // stay in the look-ups.
                    if (auto& cs = some->components(); !cs.empty())
                        cs.back()->setEnabled(!cs.back()->enabled());
                }
                break;
        }
    }
};

class TypeIndexTest : public zbtest::EngineTest {};

}  // namespace

TEST_F(TypeIndexTest, AgreesWithAFullScanWhileObjectsComeAndGoMidFrame) {
    auto& scenes = engine->scenes();
    scenes.registerScene("Next", [](Scene&) {
        GameObject::create("fresh")->addComponent<Left>();
        GameObject::create("other")->addComponent<Both>();
    });
    auto keeper = GameObject::create("keeper");
    // The keeper carries the churn, so it has to survive the scene load after the tenth frame for
    // the changes to go on.
    GameObject::dontDestroyOnLoad(*keeper);
    auto& churn = keeper->addComponent<Churn>();
    expectAllSameAsScan(scenes, "at the start");
    for (int frame = 0; frame < 20; ++frame) {
        engine->step();
        if (HasFatalFailure()) return;
        expectAllSameAsScan(scenes, "after frame " + std::to_string(frame));
        if (frame == 9) {
            scenes.loadScene("Next");
            expectAllSameAsScan(scenes, "after a load");
        }
    }
    // Twenty frames of twelve changes; a smaller number would mean the churn had stopped early.
    EXPECT_EQ(churn.changes, 240);
    // The churn went through both scenes and cast through the second base.
    EXPECT_GT(scenes.persistentScene().objects().size(), 2u);
    EXPECT_GT(scenes.activeScene().objects().size(), 2u);
    auto tagged = scenes.findObjectsOfType<Tagged>(true);
    ASSERT_FALSE(tagged.empty());
    EXPECT_EQ(tagged.front()->tag, 7);
}
