// A popup growing in is drawn at rest into a layer and scaled onto the screen: it must land where
// and how the directly drawn popup does, be painted again only when what it shows changes, and go
// once the popup is still.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "app/art/SpriteArt.h"
#include "platform/anim/StateAnimator.h"
#include "platform/render/ArtRegistry.h"
#include "platform/render/CanvasRenderer.h"
#include "platform/render/WidgetLayers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "render/ArtTarget.h"
#include "support/TestEngine.h"

using namespace zb;

namespace {

class WidgetLayersTest : public zbtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        registerSpriteArt();
        Canvas& canvas = UiBuilder::canvas("Canvas");
        UiBuilder::panel(canvas, "Scene", UiPlace::fill(), Color::rgba(0.2f, 0.5f, 0.3f));
        auto& root = UiBuilder::node(canvas, "Popup", UiPlace::fill());
        UiBuilder::panel(root, "Dim", UiPlace::fill(), Color::rgba(0, 0, 0, 0.6f));
        auto& box = UiBuilder::image(root, "Panel", UiPlace::centered(640, 400), "popup-panel");
        UiBuilder::panel(box, "Band", UiPlace::at(40, 60, 560, 80), Color::rgba(0.9f, 0.2f, 0.1f, 0.8f));
        title = &UiBuilder::text(box, "Title", UiPlace::at(40, 180, 560, 60), "ARE YOU READY?", 40);
        UiBuilder::button(box, "BtnOk", UiPlace::at(220, 300, 200, 64), "OK");
        // See-through and over nothing but the dimming: a copy that kept its colours multiplied by
        // their coverage would show it darker.
        UiBuilder::panel(root, "Ribbon", UiPlace::at(540, 596, 200, 48), Color::rgba(1.0f, 0.9f, 0.2f, 0.5f));
        anim = &root.gameObject().addComponent<StateAnimator>();
        anim->addClip({"popupOpen", 0.25f, false, {}});
        anim->play("popupOpen");
    }
    void TearDown() override {
        WidgetLayers::setEnabled(true);
        ArtRegistry::clear();
        EngineTest::TearDown();
    }
    void frame(zbtest::ArtTarget& t) {
        t.clear(0, 0, 0);
        CanvasRenderer::draw(t.painter());
        t.flush();
        t.painter().endFrame();
    }
    // The bounding box of what stands out from the dimmed screen (the popup and its shadow), and the
    // mean colour over the popup's middle.
    struct Look {
        int x0 = 1280, y0 = 720, x1 = -1, y1 = -1;
        double r = 0, g = 0, b = 0;
        double ribbon = 0;  // mean red over the ribbon's middle
    };
    static Look lookOf(const zbtest::ArtTarget& t) {
        Look l;
        const auto px = t.pixels();
        const Uint32 screen = px[20 * 1280 + 20];
        const auto channel = [](Uint32 c, int shift) { return static_cast<int>((c >> shift) & 0xff); };
        int n = 0, m = 0;
        for (int y = 0; y < 720; ++y) {
            for (int x = 0; x < 1280; ++x) {
                const Uint32 c = px[static_cast<std::size_t>(y * 1280 + x)];
                int d = 0;
                for (int shift : {0, 8, 16}) d = std::max(d, std::abs(channel(c, shift) - channel(screen, shift)));
                if (d > 24) {
                    l.x0 = std::min(l.x0, x);
                    l.y0 = std::min(l.y0, y);
                    l.x1 = std::max(l.x1, x);
                    l.y1 = std::max(l.y1, y);
                }
                if (x >= 440 && x < 840 && y >= 260 && y < 460) {
                    l.r += channel(c, 16);
                    l.g += channel(c, 8);
                    l.b += channel(c, 0);
                    ++n;
                }
                if (x >= 580 && x < 700 && y >= 612 && y < 636) {
                    l.ribbon += channel(c, 16);
                    ++m;
                }
            }
        }
        l.r /= n;
        l.g /= n;
        l.b /= n;
        l.ribbon /= m;
        return l;
    }

    Text* title = nullptr;
    StateAnimator* anim = nullptr;
};

// Two moments of the opening: early, small and faint; later, fully faded in and overshooting its
// size. The layer's copy may differ from the shapes in how see-through parts stack while it fades
// (the copy fades the popup as a whole), so colours are compared once it is opaque.
TEST_F(WidgetLayersTest, AGrowingPopupLandsWhereItsShapesWouldAndGoesWhenStill) {
    zbtest::ArtTarget direct, layered;
    ASSERT_TRUE(direct.ok() && layered.ok());
    const auto both = [&] {
        WidgetLayers::setEnabled(false);
        frame(direct);
        WidgetLayers::setEnabled(true);
        frame(layered);
        return std::pair{lookOf(direct), lookOf(layered)};
    };
    const auto samePlace = [](const Look& a, const Look& b) {
        ASSERT_GE(a.x1, 0) << "the popup shows while it grows";
        for (const auto& [p, q] :
             std::initializer_list<std::pair<int, int>>{{a.x0, b.x0}, {a.y0, b.y0}, {a.x1, b.x1}, {a.y1, b.y1}}) {
            EXPECT_NEAR(p, q, 2) << "the popup lands at the same place and size";
        }
    };
    for (int i = 0; i < 3; ++i) engine->step();
    const auto early = both();
    EXPECT_EQ(layered.painter().layers().size(), 1u);
    samePlace(early.first, early.second);
    EXPECT_LT(early.first.x1 - early.first.x0, 600) << "still small";

    for (int i = 0; i < 5; ++i) engine->step();
    const auto late = both();
    samePlace(late.first, late.second);
    EXPECT_GT(late.first.x1 - late.first.x0, 650) << "overshooting its size";
    const Look& a = late.first;
    const Look& b = late.second;
    for (const auto& [p, q] : std::initializer_list<std::pair<double, double>>{{a.r, b.r}, {a.g, b.g}, {a.b, b.b}, {a.ribbon, b.ribbon}}) {
        EXPECT_NEAR(p, q, 6.0) << "the same colours, no darker for being a copy";
    }

    for (int i = 0; i < 30; ++i) engine->step();
    frame(layered);
    EXPECT_EQ(layered.painter().layers().size(), 0u) << "a popup at rest is drawn as it stands";
}

TEST_F(WidgetLayersTest, ALayerIsPaintedAgainOnlyWhenWhatItShowsChanges) {
    zbtest::ArtTarget t;
    ASSERT_TRUE(t.ok());
    engine->step();
    frame(t);
    const std::size_t first = t.painter().layers().paints();
    EXPECT_EQ(first, 1u);
    for (int i = 0; i < 3; ++i) {
        engine->step();
        frame(t);
    }
    EXPECT_EQ(t.painter().layers().paints(), first) << "it only grows: the same layer, scaled";
    title->setText("GO!");
    engine->step();
    frame(t);
    EXPECT_EQ(t.painter().layers().paints(), first + 1) << "a new title is painted in at once";
}

}  // namespace
