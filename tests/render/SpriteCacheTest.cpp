// Interface pictures kept as textures: the inventory looks the same drawn from the cache as from its
// shapes, a picture that does not change is painted once, and one that moves with the clock keeps moving.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/art/SpriteArt.h"
#include "platform/render/ArtRegistry.h"
#include "platform/render/CanvasRenderer.h"
#include "platform/render/SpriteCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiBuilder.h"
#include "render/ArtTarget.h"
#include "scenes/GameScenes.h"
#include "support/TestEngine.h"

using namespace zb;

namespace {

class SpriteCacheTest : public zbtest::EngineTest {
protected:
    void TearDown() override {
        ArtRegistry::clear();
        EngineTest::TearDown();
    }
    GameObject* find(const std::string& name) {
        for (auto& o : engine->scenes().allObjects()) {
            if (o->name == name && o->activeInHierarchy()) return o.get();
        }
        return nullptr;
    }
    void click(const std::string& name) {
        GameObject* o = find(name);
        ASSERT_NE(o, nullptr) << name;
        ASSERT_TRUE(o->getComponent<Button>()->click()) << name;
    }
    void frame(zbtest::ArtTarget& t) {
        t.clear(20, 30, 40);
        CanvasRenderer::draw(t.painter());
        t.flush();
        t.painter().endFrame();
    }
};

// Over the whole inventory, every pixel within a few levels of the shapes' own, as it comes from the
// cache on the first frame and on a later one.
TEST_F(SpriteCacheTest, InventoryLooksTheSameFromTheCache) {
    registerGameScenes(engine->scenes());
    registerSpriteArt();
    engine->scenes().loadScene("SelectCharacter");
    engine->step();
    click("BtnSelectBrakkon");
    ASSERT_TRUE(find("BrakkonButtons"));
    ASSERT_TRUE(find("BrakkonButtons")->findChild("BtnPlay")->getComponent<Button>()->click());
    ASSERT_TRUE(engine->runUntil([&] { return engine->scenes().activeScene().name() == "MainMenu"; }, 600));
    engine->step();
    click("BtnOk");
    click("BtnInventory");
    for (int i = 0; i < 60; ++i) engine->step();

    zbtest::ArtTarget plain, cached;
    ASSERT_TRUE(plain.ok() && cached.ok());
    SpriteCache::setEnabled(false);
    frame(plain);
    SpriteCache::setEnabled(true);
    for (int pass = 0; pass < 2; ++pass) {
        frame(cached);
        ASSERT_GT(cached.painter().sprites().size(), 10u);
        const auto a = plain.pixels(), b = cached.pixels();
        int worst = 0, off = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            int d = 0;
            for (int shift : {0, 8, 16}) d = std::max(d, std::abs(int((a[i] >> shift) & 0xff) - int((b[i] >> shift) & 0xff)));
            worst = std::max(worst, d);
            off += d > 2;
        }
        EXPECT_LE(worst, 24) << "pass " << pass;
        EXPECT_LT(off, static_cast<int>(a.size() / 500)) << "pass " << pass;  // under 0.2 % of the screen
    }
}

// A counting painter under a button: drawn from its shapes once while nothing about it changes, again
// for a new state or colour, and every frame when the clock moves it.
TEST_F(SpriteCacheTest, PaintsOncePerLookAndEveryFrameWhenAnimated) {
    int steady = 0, moving = 0;
    ArtRegistry::addSprite("test/steady", [&](const SpriteContext& c) {
        ++steady;
        c.painter.roundRect(c.rect.x, c.rect.y, c.rect.w, c.rect.h, 8.0f, c.color.withAlpha(c.color.a * 0.6f));
    });
    ArtRegistry::addSprite("test/moving", [&](const SpriteContext& c) {
        ++moving;
        const float x = c.rect.x + static_cast<float>(std::fmod(c.time * 40.0, 30.0));
        c.painter.rect(x, c.rect.y, 10.0f, c.rect.h, c.color);
    });
    Canvas& canvas = UiBuilder::canvas("Canvas");
    Button& button = UiBuilder::button(canvas, "BtnSteady", UiPlace::at(100.5f, 100, 120, 60), "", {}, "test/steady");
    UiBuilder::image(canvas, "Mover", UiPlace::at(400, 100, 60, 40), "test/moving");
    zbtest::ArtTarget t;
    ASSERT_TRUE(t.ok());
    engine->step();
    frame(t);
    const int afterFirst = steady;
    for (int i = 0; i < 5; ++i) {
        engine->step();
        frame(t);
    }
    EXPECT_EQ(steady, afterFirst);
    EXPECT_GE(moving, 6);
    button.interactable = false;
    engine->step();
    frame(t);
    EXPECT_GT(steady, afterFirst);
}

}  // namespace
