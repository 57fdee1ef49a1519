/*
 * Checks two ways of finding a component in the loaded scenes: findInstance, which keeps its
 * answer in a Ref given by the caller and accepts inactive objects, and SceneLookup, which answers
 * with active ones only. Three registered scenes hold an active Single, none, or an inactive one,
 * and the tests load them in turn to see when a remembered hit or miss has to give way.
 */
#include <gtest/gtest.h>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/FindInstance.h"
#include "platform/core/SceneLookup.h"
#include "support/TestEngine.h"

using namespace zb;

namespace {

struct Single : Component {
    int id = 0;
};

Single& makeSingle(int id, bool active = true) {
    auto o = GameObject::create("single" + std::to_string(id));
    auto& s = o->addComponent<Single>();
    s.id = id;
    // Switched off only after the component is added and given its id, so an inactive Single is
    // otherwise complete.
    o->setActive(active);
    return s;
}

class FindInstanceTest : public zbtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& scenes = engine->scenes();
        scenes.registerScene("With", [](Scene&) { makeSingle(1); });
        scenes.registerScene("Without", [](Scene&) { GameObject::create("empty"); });
        scenes.registerScene("Inactive", [](Scene&) { makeSingle(3, false); });
    }
    // Each call goes through the same cache, so a repeated call tests what was remembered as well
    // as what is found.
    Single* instance() { return findInstance(cache); }
    Ref<Single> cache;
};

}  // namespace

TEST_F(FindInstanceTest, RemembersWhatItFoundOrMissedUntilTheScenesChange) {
    auto& scenes = engine->scenes();
    scenes.loadScene("With");
    Single* first = instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->id, 1);

    // The one found in the last scene went with it.
    scenes.loadScene("Without");
    EXPECT_EQ(instance(), nullptr);
    // The second call asks again after a miss in an unchanged scene.
    EXPECT_EQ(instance(), nullptr);

    // Missing in one scene, found once a scene that has one is loaded; inactive ones count.
    scenes.loadScene("Inactive");
    ASSERT_NE(instance(), nullptr);
    EXPECT_EQ(instance()->id, 3);
    scenes.loadScene("With");
    ASSERT_NE(instance(), nullptr);
    EXPECT_EQ(instance()->id, 1);
}

TEST_F(FindInstanceTest, OneMadeAfterAMissIsFoundInTheSameScene) {
    auto& scenes = engine->scenes();
    scenes.loadScene("Without");
    EXPECT_EQ(instance(), nullptr);
    engine->step();
    EXPECT_EQ(instance(), nullptr);
    Single& late = makeSingle(2);
    // Two misses came before, one of them a frame later; neither may hide a component made since.
    EXPECT_EQ(instance(), &late);

    // Destroyed, it reads as missing at once, before the end of the frame frees it.
    GameObject::destroy(&late.gameObject());
    EXPECT_EQ(instance(), nullptr);
    engine->step();
    EXPECT_EQ(instance(), nullptr);
}

TEST_F(FindInstanceTest, OneKeptAcrossLoadsStaysFound) {
    auto& scenes = engine->scenes();
    Single& kept = makeSingle(5);
    GameObject::dontDestroyOnLoad(kept.gameObject());
    EXPECT_EQ(instance(), &kept);
    scenes.loadScene("With");
    EXPECT_EQ(instance(), &kept) << "the persistent one comes first and is still held";
    Ref<Single> fresh;
    // An empty Ref has nothing to hold on to, so this shows that a new search also prefers the
    // persistent one to the scene's own.
    EXPECT_EQ(findInstance(fresh), &kept);
}

TEST_F(FindInstanceTest, ALookupHeldAcrossFramesFollowsTheActiveOne) {
    auto& scenes = engine->scenes();
    SceneLookup<Single> lookup;
    scenes.loadScene("With");
    Single* first = lookup.get(scenes);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(lookup.get(scenes), first);

    // Switched off, it is no longer the answer; another active one is.
    Single& second = makeSingle(2);
    first->gameObject().setActive(false);
    // Both exist, but first is inactive, so the held answer is given up for second.
    EXPECT_EQ(lookup.get(scenes), &second);
    first->gameObject().setActive(true);
    EXPECT_EQ(lookup.get(scenes), &second) << "held while it stays active";

    scenes.loadScene("Inactive");
    // The loaded scene's only Single is inactive: findInstance would return it, this lookup does
    // not.
    EXPECT_EQ(lookup.get(scenes), nullptr);
    scenes.loadScene("With");
    ASSERT_NE(lookup.get(scenes), nullptr);
    EXPECT_EQ(lookup.get(scenes)->id, 1);
}
