/*
 * Draws single actors and a whole story level with SDL's software renderer into memory and judges
 * the result by its pixels. The fixture builds a camera, simple actors or the crowded level, the
 * engine is stepped to the wanted moment, and WorldRenderer paints the scene into the target, with
 * CanvasRenderer adding the HUD where a full frame is needed. Drawing doesn't step the engine, so
 * two draws without a step between them show the same moment. The art registry is shared by name:
 * a test adds its own painter there and then gives an actor that name.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/art/SpriteArt.h"
#include "app/art/WorldArt.h"
#include "data/DataHolder.h"
#include "data/GameConfig.h"
#include "data/GameSave.h"
#include "data/HubFixture.h"
#include "enemies/EnemyFactory.h"
#include "enemies/Enemies.h"
#include "hero/Hero.h"
#include "level/AutoPlayer.h"
#include "level/GameManager.h"
#include "level/LevelData.h"
#include "platform/anim/StateAnimator.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/MeshRenderer.h"
#include "platform/core/SceneManager.h"
#include "platform/render/ArtRegistry.h"
#include "platform/render/CanvasRenderer.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/WorldRenderer.h"
#include "render/ArtTarget.h"
#include "scenes/GameScenes.h"

using namespace zb;

namespace {

// The 1280 x 720 reference view drawn by SDL's software renderer into a surface: no window, no
// display, and the pixels can be read back.
class Target {
public:
    Target() {
        // RGBA32 fixes the byte order in memory as red, green, blue, alpha on every platform,
        // which at() relies on when it reads single bytes.
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
        // Each object needs the one before it, so a failure at any step leaves painter_ null and
        // ok() false.
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (renderer_) painter_ = std::make_unique<Painter>(renderer_);
        if (painter_) painter_->setFrameSurface(surface_);  // as the window's software renderer
    }
    ~Target() {
        // Torn down in reverse order of creation: the painter holds the renderer, and the renderer
        // draws into the surface. Left to the member destructors, the painter would outlive both.
        painter_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    // The painter comes last in the constructor, so its presence means the surface and renderer
    // exist too. Call this before painter() or any drawing, which dereference without a check.
    bool ok() const { return painter_ != nullptr; }
    Painter& painter() { return *painter_; }
    void clear() {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    // SDL may queue drawing commands, so the flush is needed before the surface's pixels are read.
    void world() {
        clear();
        WorldRenderer::draw(*painter_);
        SDL_RenderFlush(renderer_);
    }
    // The offset uses the pitch, the surface's bytes per row, and 4 bytes per pixel. With a pitch
    // of 5120, (640, 493) starts at byte 493 * 5120 + 2560 = 2526720. Nothing checks the range: x
    // must be 0 to 1279 and y 0 to 719.
    SDL_Color at(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        const Uint8* p = row + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    // Near-black counts as black: each colour channel may reach 7, and alpha is ignored.
    bool black(int x, int y) const {
        const SDL_Color c = at(x, y);
        return c.r < 8 && c.g < 8 && c.b < 8;
    }
    // Copied row by row so that any padding at the end of a surface row is dropped and pixel (x,
    // y) is always at y * 1280 + x. The copy also survives the next draw, which lets a test
    // compare two frames.
    std::vector<Uint32> pixels() const {
        std::vector<Uint32> out(1280 * 720);
        for (int y = 0; y < 720; ++y) std::memcpy(&out[static_cast<std::size_t>(y) * 1280], static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch, 1280 * 4);
        return out;
    }
    // Samples every third pixel both ways, 427 by 240 points, to keep the set cheap. Red, green
    // and blue are packed into one number, so pure red is 0xff0000, and alpha makes no difference.
    std::size_t distinctColours() const {
        std::set<Uint32> seen;
        for (int y = 0; y < 720; y += 3) {
            for (int x = 0; x < 1280; x += 3) {
                const SDL_Color c = at(x, y);
                seen.insert((Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b);
            }
        }
        return seen.size();
    }
    bool save(const std::filesystem::path& file) const { return IMG_SavePNG(surface_, file.string().c_str()) == 0; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
};

class WorldRendererTest : public zbtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        registerWorldArt();
        registerSpriteArt();  // the HUD over the level frame
    }

    // A camera looking at the origin from 2 units up, as the level camera does.
    GameObject& camera() {
        auto cam = GameObject::create("Main Camera");
        cam->transform().localPosition = {0.0f, 2.0f, -10.0f};
        cam->addComponent<Camera>();
        return *cam;
    }
    // The default position is the origin, which camera() puts at (640, 493.33) on screen: 2 units
    // below the view's centre at 66.67 pixels a unit is 133.33 pixels under 360.
    GameObject& actor(const std::string& name, const std::string& art, int order, Vec3 at = {}) {
        auto obj = GameObject::create(name);
        obj->transform().localPosition = at;
        auto& r = obj->addComponent<MeshRenderer>();
        r.art = art;
        r.sortingOrder = order;
        return *obj;
    }

    // The level scene as the menus load it, story 1-1 with a crowded first wave.
    GameManager* playCrowdedLevel() {
        // A fixed seed makes random choices repeat from run to run, so the pixel and enemy counts
        // in the tests stay comparable.
        engine->random().setSeed(7);
        GameSave::setPrefsInt("theFirstGamePlay", 1);
        GameConfig::numModeGame = 0;
        DataHolder::selectedMap = 1;
        DataHolder::selectedlevel = 1;
        // The wave is rewritten in the hub's level data before the scene loads, so the level
        // starts with it.
        for (auto& l : hub->levelDatas) {
            if (l->code == "1-1") {
                l->turn1 = {"Grubber", "2", "1", "Skulk", "2", "1", "Cleaver", "1", "1", "Vrask", "1", "1", "Hulkin", "2", "1"};
            }
        }
        registerGameScenes(engine->scenes());
        auto load = engine->scenes().loadSceneAsync("GamePlay");
        // The load advances with engine steps. The cap of 20 ends the loop if it never completes;
        // a missing GameManager then gives null, which callers must assert on.
        for (int i = 0; i < 20 && !load->isDone; ++i) engine->step();
        auto* gm = engine->scenes().findObjectOfType<GameManager>();
        if (!gm) return nullptr;
        engine->step();
        // The auto player gets a reference to the manager and fights the wave, so tests need no
        // input of their own.
        gm->gameObject().addComponent<AutoPlayer>().gm = gm->ref<GameManager>();
        return gm;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->step();
    }

    Target target;
};

// Takes the kinds from the content folder, so a new JSON file there is covered without touching
// the tests: "Grubber.json" gives "Grubber". The order is whatever the file system returns, and a
// missing folder throws.
std::vector<std::string> enemyCodes() {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(ZB_CONTENT_DIR) / "Enemies")) {
        if (e.path().extension() == ".json") out.push_back(e.path().stem().string());
    }
    return out;
}

}  // namespace

TEST_F(WorldRendererTest, EveryArtIdTheLevelAndEveryEnemyKindUseHasAPainter) {
    ASSERT_TRUE(playCrowdedLevel());
    // Level 1-1 shows just a few kinds, so one of each is created to bring its parts into the
    // scene's object list before the art names are gathered.
    for (const std::string& code : enemyCodes()) {
        ASSERT_TRUE(EnemyFactory::create(code)) << code;
    }
    // A set, because many objects share one art name and each needs a single lookup.
    std::set<std::string> ids;
    for (const auto& obj : engine->scenes().allObjects()) {
        if (const auto* r = obj->getComponent<MeshRenderer>()) ids.insert(r->art);
    }
    // Scenery, doors, both heroes, the pet, pickups, numbers and each kind's own parts.
    EXPECT_GT(ids.size(), 40u);
    for (const std::string& id : ids) {
        EXPECT_FALSE(id.empty());
        EXPECT_NE(ArtRegistry::world(id), nullptr) << id << " has no painter";
    }
}

// How many painted pixels of `a` find no equal pixel in `b` (mirrored about the view's centre when
// asked) within a pixel sideways: edges may land a pixel apart, shapes may not.
long unmatched(const std::vector<Uint32>& a, const std::vector<Uint32>& b, bool mirrored, long& painted) {
    long misses = 0;
    painted = 0;
    // The top-left pixel stands for the background, so the drawing must not reach that corner.
    const Uint32 black = a[0];
    for (int y = 0; y < 720; ++y) {
        // The first and last columns are left out so that bx + d stays within the row: x = 1
        // mirrored is 1278, and one further is 1279.
        for (int x = 1; x < 1279; ++x) {
            const Uint32 pa = a[static_cast<std::size_t>(y * 1280 + x)];
            if (pa == black) continue;
            ++painted;
            // Column 0 pairs with 1279, so x = 600 is looked for at 679.
            const int bx = mirrored ? 1279 - x : x;
            bool found = false;
            for (int d = -1; d <= 1 && !found; ++d) found = b[static_cast<std::size_t>(y * 1280 + bx + d)] == pa;
            misses += found ? 0 : 1;
        }
    }
    return misses;
}

TEST_F(WorldRendererTest, ATurnedActorIsDrawnAsTheMirrorOfItself) {
    ASSERT_TRUE(target.ok());
    camera();
    // Both heroes and an enemy kind, standing at the centre of the view.
    for (const char* art : {"hero/Brakkon", "hero/PrincessDark", "enemy/SpearKnight"}) {
        GameObject& a = actor("Actor", art, 0);
        target.world();
        const auto facing = target.pixels();
        // A negative x scale is how an actor is turned. Nothing else changes between the two
        // draws, and no step runs.
        a.transform().localScale.x = -1.0f;
        target.world();
        const auto turned = target.pixels();
        long painted = 0;
        const long mirroredMisses = unmatched(facing, turned, true, painted);
        // Counted again unmirrored, because a symmetric drawing, or one that ignored the scale,
        // could pass the mirror check alone. painted comes out the same, as it depends on the
        // first picture only.
        const long plainMisses = unmatched(facing, turned, false, painted);
        // Enough pixels for the fractions below to mean something: at 2001 painted, fewer than 40
        // may miss mirrored and more than 200 must miss unmirrored.
        ASSERT_GT(painted, 2000) << art;
        EXPECT_LT(mirroredMisses, painted / 50) << art << ": the turned drawing is its mirror image";
        EXPECT_GT(plainMisses, painted / 10) << art << ": and not the same drawing";
        GameObject::destroy(&a);
        // The step after destroy clears the actor away, so the next one is drawn alone.
        engine->step();
    }
}

TEST_F(WorldRendererTest, HigherSortingOrderDrawsInFrontAndTiesKeepCreationOrder) {
    ASSERT_TRUE(target.ok());
    camera();
    // Both squares are 100 pixels wide and centred on the actor's position, so with both actors at
    // the origin the later one drawn hides the other completely.
    ArtRegistry::addWorld("test/red", [](const ArtContext& c) { c.painter.rect(c.screen.x - 50, c.screen.y - 50, 100, 100, Color::rgba(1, 0, 0)); });
    ArtRegistry::addWorld("test/blue", [](const ArtContext& c) { c.painter.rect(c.screen.x - 50, c.screen.y - 50, 100, 100, Color::rgba(0, 0, 1)); });
    struct Case {
        int redOrder, blueOrder;  // red is created first
        bool redOnTop;
    };
    // The tie at 3 goes to blue, which was created second and so is drawn later. The negative pair
    // shows that the values are compared with their sign: -100 is in front of -200.
    for (const Case& c : {Case{5, 0, true}, Case{0, 5, false}, Case{3, 3, false}, Case{-100, -200, true}}) {
        GameObject& red = actor("Red", "test/red", c.redOrder);
        GameObject& blue = actor("Blue", "test/blue", c.blueOrder);
        target.world();
        // The origin's place on screen, the middle of both squares.
        const SDL_Color px = target.at(640, 493);
        EXPECT_EQ(px.r > 200, c.redOnTop) << c.redOrder << " vs " << c.blueOrder;
        EXPECT_EQ(px.b > 200, !c.redOnTop) << c.redOrder << " vs " << c.blueOrder;
        GameObject::destroy(&red);
        GameObject::destroy(&blue);
        engine->step();
    }
    // In a whole level too, the list is in sorting order.
    ASSERT_TRUE(playCrowdedLevel());
    frames(60);
    // Lower than any sorting order in use, so the first object passes. Equal neighbours are
    // allowed.
    int last = -1 << 30;
    for (const GameObject* o : WorldRenderer::drawList()) {
        const int order = o->getComponent<MeshRenderer>()->sortingOrder;
        EXPECT_GE(order, last) << o->name;
        last = order;
    }
}

TEST_F(WorldRendererTest, CameraShakeMovesTheViewOnlyWhileAShakeRunsAndShakingIsOn) {
    GameObject& cam = camera();
    auto& shakes = cam.addComponent<StateAnimator>();
    shakes.addClip({"cameraVibrate3", 0.5f, false, {}});
    std::vector<PointF> drawnAt;
    ArtRegistry::addWorld("test/probe", [&drawnAt](const ArtContext& c) { drawnAt.push_back(c.screen); });
    actor("Probe", "test/probe", 0);
    // Restarts the shake, steps the given number of frames into it and returns the length of the
    // offset, whichever direction it points.
    const auto offsetAfter = [&](int framesIn) {
        shakes.play("cameraVibrate3");
        frames(framesIn);
        const PointF s = WorldRenderer::shakeOffset();
        return std::hypot(s.x, s.y);
    };
    engine->step();
    EXPECT_EQ(WorldRenderer::shakeOffset().x, 0.0f) << "no shake before one is played";

    float largest = 0.0f;
    // Samples frames 1 to 6 and keeps the largest, since the offset on one particular frame may be
    // small.
    for (int f = 1; f <= 6; ++f) largest = std::max(largest, offsetAfter(f));
    EXPECT_GT(largest, 2.0f);
    // The painter is told the shaken position.
    ASSERT_TRUE(target.ok());
    shakes.play("cameraVibrate3");
    frames(2);
    const PointF shake = WorldRenderer::shakeOffset();
    target.world();
    ASSERT_FALSE(drawnAt.empty());
    EXPECT_NEAR(drawnAt.back().x, 640.0f + shake.x, 0.01f);
    // The wider tolerance covers 493.33 being a rounded 493.3333.
    EXPECT_NEAR(drawnAt.back().y, 493.33f + shake.y, 0.05f);

    // At 60 steps a second this is 0.67 seconds, past the clip's 0.5.
    frames(40);
    EXPECT_EQ(WorldRenderer::shakeOffset().x, 0.0f) << "the shake ends with its state";
    EXPECT_EQ(WorldRenderer::shakeOffset().y, 0.0f);

    Camera::shakeEnabled = false;
    // The state is still played each time; just the offset must stay at exactly zero.
    for (int f = 1; f <= 6; ++f) EXPECT_EQ(offsetAfter(f), 0.0f) << "shaking is off";
}

TEST_F(WorldRendererTest, AStoryLevelMidWaveDrawsAFullFrame) {
    ASSERT_TRUE(target.ok());
    GameManager* gm = playCrowdedLevel();
    ASSERT_TRUE(gm);
    // Into the first wave, with the auto player fighting it.
    for (int i = 0; i < 60 * 40 && gm->enemiesPlaying.size() < 4; ++i) engine->step();
    frames(90);
    // Fewer than the four waited for, because the auto player may have killed some in the 90
    // frames since.
    EXPECT_GE(gm->enemiesPlaying.size(), 2u);

    target.clear();
    WorldRenderer::draw(target.painter());
    // The HUD is painted after the world so that it lies on top, which is why world() isn't used
    // here.
    CanvasRenderer::draw(target.painter());
    SDL_RenderFlush(target.painter().sdl());
    // Sky, scenery, ground, actors and HUD: a drawn level has hundreds of colours, a blank one few.
    EXPECT_GT(target.distinctColours(), 200u);
    int painted = 0;
    for (int y = 0; y < 720; y += 10) {
        for (int x = 0; x < 1280; x += 10) painted += target.black(x, y) ? 0 : 1;
    }
    // The grid has 128 * 72 = 9216 samples, of which more than 8294 must not be black.
    EXPECT_GT(painted, 128 * 72 * 9 / 10) << "the scenery covers the view";
    // The picture is written only when the environment variable names a folder; otherwise nothing
    // is saved.
    if (const char* out = std::getenv("ZB_SNAPSHOT_DIR")) {
        EXPECT_TRUE(target.save(std::filesystem::path(out) / "story-mid-wave.png"));
    }
}

// The fight drawn with fighters, shadows and coins from the pose cache looks as it does from their
// shapes: at three moments of a wave, on the first frame (a few pictures rasterised, the rest
// painted) and once every picture on screen is kept. An edge may land a pixel over (the software
// renderer rounds a shape's tip by where it sits), a shape may not.
TEST_F(WorldRendererTest, AFightFrameLooksTheSameFromThePoseCache) {
    GameManager* gm = playCrowdedLevel();
    ASSERT_TRUE(gm);
    for (int i = 0; i < 60 * 40 && gm->enemiesPlaying.size() < 4; ++i) engine->step();
    frames(60);
    ASSERT_GE(gm->enemiesPlaying.size(), 2u);

    // Two targets, because the pose cache belongs to a painter: the cached one keeps its pictures
    // from moment to moment.
    zbtest::ArtTarget plain, cached;
    ASSERT_TRUE(plain.ok() && cached.ok());
    const auto draw = [](zbtest::ArtTarget& t) {
        t.clear();
        WorldRenderer::draw(t.painter());
        CanvasRenderer::draw(t.painter());
        t.flush();
        t.painter().endFrame();
    };
    // The largest difference in any colour channel, leaving out the top byte. 0xff102030 and
    // 0xff102838 differ by 8, 8 and 0, so the result is 8: counted in off, yet still close enough
    // not to need a neighbour.
    const auto apart = [](Uint32 p, Uint32 q) {
        int d = 0;
        for (int shift : {0, 8, 16}) d = std::max(d, std::abs(int((p >> shift) & 0xff) - int((q >> shift) & 0xff)));
        return d;
    };
    for (int moment = 0; moment < 3; ++moment) {
        // The switch is global, so it is turned off for the plain picture and back on before the
        // cached draws. The engine isn't stepped until both are compared.
        SpriteCache::setEnabled(false);
        draw(plain);
        SpriteCache::setEnabled(true);
        const auto a = plain.pixels();
        for (int pass = 0; pass < 4; ++pass) {
            draw(cached);
            // Passes 1 and 2 just give the cache time to fill; the first and the last are
            // compared.
            if (pass != 0 && pass != 3) continue;
            const auto b = cached.pixels();
            int off = 0, misplaced = 0;
            // A one-pixel border is skipped so that the 3 by 3 search below stays inside the
            // picture.
            for (int y = 1; y < 719; ++y) {
                for (int x = 1; x < 1279; ++x) {
                    const Uint32 pa = a[static_cast<std::size_t>(y * 1280 + x)];
                    const int d = apart(pa, b[static_cast<std::size_t>(y * 1280 + x)]);
                    off += d > 2;
                    if (d <= 8) continue;
                    bool near = false;
                    // A pixel that differs is forgiven if a neighbour in the cached picture has
                    // nearly its colour, which is what an edge shifted by one pixel looks like.
                    for (int dy = -1; dy <= 1 && !near; ++dy) {
                        for (int dx = -1; dx <= 1 && !near; ++dx) near = apart(pa, b[static_cast<std::size_t>((y + dy) * 1280 + x + dx)]) <= 8;
                    }
                    misplaced += near ? 0 : 1;
                }
            }
            EXPECT_EQ(misplaced, 0) << "moment " << moment << " pass " << pass;
            // Small differences are allowed in one pixel of 2000, 460 for a 1280 by 720 view.
            EXPECT_LT(off, static_cast<int>(a.size() / 2000)) << "moment " << moment << " pass " << pass;
        }
        // Moves the fight on so that the next round compares other poses, with pictures already in
        // the cache.
        frames(23);
    }
    // The pictures really came from the cache.
    EXPECT_GT(cached.painter().poses().size(), 8u);
    EXPECT_GT(cached.painter().poses().hits(), 20u);
}
