#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/art/SpriteArt.h"
#include "app/art/WorldArt.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/MeshRenderer.h"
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
