#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/art/HeroPalette.h"
#include "app/art/SpriteArt.h"
#include "app/art/WorldArt.h"
#include "data/GameSave.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/MeshRenderer.h"
#include "platform/render/ArtRegistry.h"
#include "platform/render/WorldRenderer.h"
#include "render/ArtTarget.h"
#include "support/TestEngine.h"

using namespace zb;

namespace {

class FighterLookTest : public zbtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        registerWorldArt();
        registerSpriteArt();
        auto cam = GameObject::create("Main Camera");
        cam->transform().localPosition = {0.0f, 0.0f, -10.0f};
        cam->addComponent<Camera>();
    }
    GameObject& actor(const std::string& art, Vec3 at, float scale) {
        auto obj = GameObject::create(art);
        obj->transform().localPosition = at;
        obj->transform().localScale = {scale, scale, 1.0f};
        obj->addComponent<MeshRenderer>().art = art;
        return *obj;
    }
    zbtest::ArtTarget target;
};

std::vector<std::string> enemyCodes() {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(ZB_CONTENT_DIR) / "Enemies")) {
        if (e.path().extension() == ".json") out.push_back(e.path().stem().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

float distance(Color a, Color b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

// The share of a picture's painted pixels (those unlike the background) within a few steps of a
// colour.
struct Shares {
    long painted = 0;
    std::vector<long> near;
    double of(std::size_t i) const { return painted ? static_cast<double>(near[i]) / static_cast<double>(painted) : 0.0; }
};
Shares shares(const std::vector<Uint32>& px, Uint32 background, const std::vector<Color>& colours) {
    Shares s;
    s.near.assign(colours.size(), 0);
    const auto byte = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
    for (Uint32 p : px) {
        if (p == background) continue;
        ++s.painted;
        const int r = static_cast<int>(p >> 16 & 0xff), g = static_cast<int>(p >> 8 & 0xff), b = static_cast<int>(p & 0xff);
        for (std::size_t i = 0; i < colours.size(); ++i) {
            const Color c = colours[i];
            if (std::abs(r - byte(c.r)) <= 4 && std::abs(g - byte(c.g)) <= 4 && std::abs(b - byte(c.b)) <= 4) ++s.near[i];
        }
    }
    return s;
}

}  // namespace

// Both heroes and every enemy kind side by side, at their templates' scale: a sheet to look at
// (written when ZB_SNAPSHOT_DIR is set), and each kind paints a figure of its own in its cell.
TEST_F(FighterLookTest, EveryFighterStandsInItsCellOfTheSheet) {
    ASSERT_TRUE(target.ok());
    struct Cell {
        std::string art;
        float scale;
    };
    std::vector<Cell> cells = {{"hero/Brakkon", 1.0f}, {"hero/PrincessDark", 1.0f}};
    for (const std::string& code : enemyCodes()) {
        float scale = 1.0f;
        for (const char* big : {"ChaosBoss", "ShieldManBoss", "SpearKnight", "Thudrin", "Vorzag"}) {
            if (code == big) scale = 1.4f;
        }
        cells.push_back({"enemy/" + code, scale});
    }
    ASSERT_EQ(cells.size(), 20u);
    const float ppu = WorldRenderer::pixelsPerUnit();
    std::vector<PointF> feet;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const float col = static_cast<float>(i % 7), row = static_cast<float>(i / 7);
        const Vec3 at{-8.1f + col * 2.7f, 2.4f - row * 3.4f, 0.0f};
        actor(cells[i].art, at, cells[i].scale);
        feet.push_back(WorldRenderer::toScreen(at));
    }
    target.clear(40, 44, 60);
    WorldRenderer::draw(target.painter());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        target.painter().textCentered(cells[i].art.substr(cells[i].art.find('/') + 1), feet[i].x, feet[i].y + 14.0f, 14,
                                      Color::white());
    }
    target.flush();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int x0 = static_cast<int>(feet[i].x - 1.2f * ppu), y0 = static_cast<int>(feet[i].y - 3.2f * ppu);
        const auto px = target.pixels(x0, std::max(0, y0), static_cast<int>(2.4f * ppu), static_cast<int>(feet[i].y) - std::max(0, y0));
        long painted = 0;
        for (Uint32 c : px) painted += c != 0x282c3cu ? 1 : 0;
        EXPECT_GT(painted, 1500) << cells[i].art;
    }
    if (const char* out = std::getenv("ZB_SNAPSHOT_DIR")) {
        EXPECT_TRUE(target.save(std::filesystem::path(out) / "fighters.png"));
    }
}

// A hero is one person on every screen: the menu figure (home screen, hero screen, hero choice),
// the fight's avatar and the sprite in a level are all mostly the hero's own jacket with the
// hero's trim, and none wears the other hero's jacket.
TEST_F(FighterLookTest, EachHeroWearsTheSameColoursInTheMenusAndInTheFight) {
    ASSERT_TRUE(target.ok());
    struct Hero {
        const char* figure;
        const char* sprite;
        int number;
    };
    const Hero heroes[2] = {{"hero/brakkon", "hero/Brakkon", 0}, {"hero/princess", "hero/PrincessDark", 1}};
    constexpr Uint32 kBack = 0x282c3cu;
    for (const Hero& h : heroes) {
        const art::HeroPalette& own = art::heroPalette(h.number);
        const art::HeroPalette& other = art::heroPalette(1 - h.number);
        const std::vector<Color> watch = {own.jacket, own.trim, other.jacket};
        GameSave::numHero = h.number;
        // The menu figure and the avatar, drawn as the canvas draws a picture.
        std::vector<std::pair<std::string, std::vector<Uint32>>> pictures;
        for (const std::string& id : {std::string(h.figure), std::string("avatar/hero")}) {
            target.clear(40, 44, 60);
            const SpriteArtFn* paint = ArtRegistry::sprite(id);
            ASSERT_NE(paint, nullptr) << id;
            (*paint)(SpriteContext{target.painter(), id, SDL_FRect{100, 100, 260, 300}, Color::white(), 0.0});
            target.flush();
            pictures.emplace_back(id, target.pixels(100, 100, 260, 300));
        }
        // The fight sprite, standing in a level.
        GameObject& a = actor(h.sprite, {0.0f, -1.5f, 0.0f}, 1.0f);
        target.clear(40, 44, 60);
        WorldRenderer::draw(target.painter());
        target.flush();
        pictures.emplace_back(h.sprite, target.pixels(500, 250, 280, 400));
        GameObject::destroy(&a);
        engine->step();

        for (const auto& [id, px] : pictures) {
            const Shares s = shares(px, kBack, watch);
            ASSERT_GT(s.painted, 3000) << id;
            EXPECT_GT(s.of(0), 0.06) << id << ": the hero's jacket";
            EXPECT_GT(s.of(1), 0.02) << id << ": the hero's trim";
            EXPECT_LT(s.of(2), 0.005) << id << ": not the other hero's jacket";
        }
    }
}

// No enemy kind dresses as a hero: its garment is far from both heroes' jackets, and none wears the
// princess's crown or Brakkon's headband.
TEST_F(FighterLookTest, NoEnemyKindWearsAHerosColoursOrHeadgear) {
    for (const std::string& code : enemyCodes()) {
        const art::Look look = art::enemyLook(code);
        for (int hero : {0, 1}) {
            EXPECT_GT(distance(look.top, art::heroLook(hero).top), 0.3f) << code << " against hero " << hero;
        }
        EXPECT_NE(look.head, art::Look::Head::Crown) << code;
        EXPECT_FALSE(look.headband) << code;
    }
    // Both heroes' fight looks are built from their palettes, which the menus paint from too.
    for (int hero : {0, 1}) {
        EXPECT_EQ(art::heroLook(hero).top, art::heroPalette(hero).jacket);
        EXPECT_EQ(art::heroLook(hero).accent, art::heroPalette(hero).trim);
    }
}
