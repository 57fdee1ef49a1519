#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "app/art/SpriteArt.h"
#include "platform/anim/StateAnimator.h"
#include "platform/render/ArtRegistry.h"
#include "platform/render/CanvasRenderer.h"
#include "platform/render/Painter.h"
#include "platform/render/SpriteCache.h"
#include "platform/ui/SortingOverride.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiInput.h"
#include "support/TestEngine.h"

using namespace zb;

namespace {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
    bool operator<(const Rgb& o) const { return std::tie(r, g, b) < std::tie(o.r, o.g, o.b); }
};

std::ostream& operator<<(std::ostream& os, const Rgb& c) { return os << "(" << c.r << "," << c.g << "," << c.b << ")"; }

constexpr Rgb kBlack{0, 0, 0};

// Canvases drawn into an offscreen surface of the reference size by SDL's software renderer.
class CanvasRendererTest : public zbtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32));
        ASSERT_TRUE(surface);
        renderer = SDL_CreateSoftwareRenderer(surface.get());
        ASSERT_TRUE(renderer);
        painter = std::make_unique<Painter>(renderer);
        painter->setFrameSurface(surface.get());  // as the window's software renderer
        canvas = &UiBuilder::canvas("Canvas");
    }
    void TearDown() override {
        painter.reset();
        SDL_DestroyRenderer(renderer);
        ArtRegistry::clear();
        EngineTest::TearDown();
    }
    void draw() {
        engine->step();  // layouts and scroll offsets settle
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        CanvasRenderer::draw(*painter);
        SDL_RenderPresent(renderer);
    }
    Rgb at(int x, int y) const {
        const auto* px = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
        return {px[0], px[1], px[2]};
    }
    // The distinct colours inside a rect (sampled every other pixel).
    std::set<Rgb> colours(int x, int y, int w, int h) const {
        std::set<Rgb> out;
        for (int j = y; j < y + h; j += 2) {
            for (int i = x; i < x + w; i += 2) out.insert(at(i, j));
        }
        return out;
    }
    bool any(int x, int y, int w, int h, const std::function<bool(Rgb)>& pred) const {
        for (int j = y; j < y + h; ++j) {
            for (int i = x; i < x + w; ++i) {
                if (pred(at(i, j))) return true;
            }
        }
        return false;
    }

    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{nullptr, SDL_FreeSurface};
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Painter> painter;
    Canvas* canvas = nullptr;
};

}  // namespace

TEST_F(CanvasRendererTest, ButtonStatesEachLookDifferent) {
    registerSpriteArt();
    auto& b = UiBuilder::button(*canvas, "Btn", UiPlace::at(100, 100, 200, 80), "");
    auto& greyed = UiBuilder::button(*canvas, "Greyed", UiPlace::at(400, 100, 200, 80), "");
    greyed.getComponent<Image>()->color = Color::rgba(0.5f, 0.5f, 0.5f);
    const auto face = [&] { return at(200, 150); };  // the lower half of the face, under the gloss

    draw();
    const Rgb normal = face();
    const Rgb grey = at(500, 150);
    b.onPointerEnter({});
    draw();
    const Rgb hover = face();
    b.onPointerDown({});
    draw();
    const Rgb pressed = face();
    b.onPointerUp({});
    b.onPointerExit({});
    b.interactable = false;
    draw();
    const Rgb disabled = face();

    const std::set<Rgb> all{normal, hover, pressed, disabled, grey};
    EXPECT_EQ(all.size(), 5u) << normal << hover << pressed << disabled << grey;
    EXPECT_EQ(grey.r, grey.g) << "a greyed button is grey, not a darker gold";
    EXPECT_NE(normal, kBlack);
    // A press sinks the face: the pixel just below its old bottom edge is now covered.
    b.interactable = true;
    b.onPointerEnter({});
    b.onPointerDown({});
    draw();
    EXPECT_NE(at(200, 181), kBlack);
}

// Bars fill from their origin; sweeps turn about the centre from their start.
TEST_F(CanvasRendererTest, FillAmountsCoverTheirShare) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        std::vector<std::pair<int, int>> lit;   // offsets inside the 200 x 200 image
        std::vector<std::pair<int, int>> dark;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.5f, {{10, 100}, {95, 100}}, {{105, 100}, {190, 100}}},
        {FillMethod::Horizontal, 1, 0.25f, {{160, 100}, {190, 20}}, {{140, 100}, {10, 100}}},
        {FillMethod::Vertical, 0, 0.5f, {{100, 190}, {100, 105}}, {{100, 95}, {100, 10}}},
        // A quarter sweep from the top, clockwise: the upper right quadrant of the dial only.
        {FillMethod::Radial360, 2, 0.25f, {{150, 50}, {170, 95}}, {{50, 50}, {50, 150}, {150, 150}, {195, 5}}},
        // About the bottom-left corner, clockwise from the left edge: the part nearest that edge.
        {FillMethod::Radial90, 0, 0.5f, {{20, 20}, {40, 120}}, {{190, 100}, {120, 190}}},
        // Three quarters: everything but the upper left.
        {FillMethod::Radial360, 2, 0.75f, {{150, 50}, {150, 150}, {50, 150}}, {{50, 50}}},
        {FillMethod::Horizontal, 0, 0.0f, {}, {{10, 100}, {190, 100}}},
    };
    auto& img = UiBuilder::image(*canvas, "Fill", UiPlace::at(100, 100, 200, 200), "", Color::rgba(1, 0, 0));
    img.type = ImageType::Filled;
    for (const Case& c : cases) {
        img.fillMethod = c.method;
        img.fillOrigin = c.origin;
        img.setFillAmount(c.amount);
        draw();
        for (auto [x, y] : c.lit) EXPECT_EQ(at(100 + x, 100 + y), (Rgb{255, 0, 0})) << int(c.method) << " " << x << "," << y;
        for (auto [x, y] : c.dark) EXPECT_EQ(at(100 + x, 100 + y), kBlack) << int(c.method) << " " << x << "," << y;
    }
    // Half a bar is half the pixels, to the pixel.
    img.fillMethod = FillMethod::Horizontal;
    img.fillOrigin = 0;
    img.setFillAmount(0.5f);
    draw();
    int red = 0;
    for (int x = 100; x < 300; ++x) red += at(x, 200) == Rgb{255, 0, 0} ? 1 : 0;
    EXPECT_EQ(red, 100);
}

TEST_F(CanvasRendererTest, ScrolledContentIsClippedToItsMask) {
    auto& view = UiBuilder::scrollView(*canvas, "List", UiPlace::at(100, 100, 300, 200));
    auto* content = view.content.get();
    ASSERT_TRUE(content);
    for (int i = 0; i < 6; ++i) {
        const Color c = i % 2 ? Color::rgba(0, 0, 1) : Color::rgba(0, 1, 0);
        UiBuilder::panel(*content, "Row" + std::to_string(i), UiPlace::sized(300, 100), c);
    }
    draw();
    EXPECT_EQ(at(200, 150), (Rgb{0, 255, 0}));  // row 0
    EXPECT_EQ(at(200, 250), (Rgb{0, 0, 255}));  // row 1
    EXPECT_EQ(at(200, 350), kBlack) << "row 2 hangs below the view and is cut";
    EXPECT_EQ(at(200, 90), kBlack);

    view.setScrollOffset({0, 150});  // half of row 1 and half of row 3 now show
    draw();
    EXPECT_EQ(at(200, 120), (Rgb{0, 0, 255}));
    EXPECT_EQ(at(200, 180), (Rgb{0, 255, 0}));
    EXPECT_EQ(at(200, 280), (Rgb{0, 0, 255}));
    EXPECT_EQ(at(200, 305), kBlack);
    EXPECT_EQ(at(200, 95), kBlack) << "row 0 scrolled above the view is cut";
    // The scroll bar shows where the list stands: its thumb has left the top, a third of the way down.
    EXPECT_NE(at(396, 180), at(396, 110));
    EXPECT_EQ(at(396, 280), at(396, 110));
}

TEST_F(CanvasRendererTest, ColourMarkupColoursItsRunAndAlignmentPlacesTheLine) {
    auto& t = UiBuilder::text(*canvas, "Label", UiPlace::at(0, 100, 1280, 80), "<color=#ff0000>MMMM</color>MMMM", 48,
                              Color::rgba(0, 1, 0), TextAlign::MiddleLeft);
    draw();
    const auto red = [](Rgb c) { return c.r > 200 && c.g < 60 && c.b < 60; };
    const auto green = [](Rgb c) { return c.g > 200 && c.r < 60 && c.b < 60; };
    const int half = static_cast<int>(painter->measure("MMMM", 48).x);
    ASSERT_GT(half, 40);
    EXPECT_TRUE(any(0, 100, half, 80, red));
    EXPECT_FALSE(any(0, 100, half - 4, 80, green));
    EXPECT_TRUE(any(half + 4, 100, half - 4, 80, green));
    EXPECT_FALSE(any(half + 4, 100, half - 4, 80, red));

    t.alignment = TextAlign::MiddleRight;
    draw();
    EXPECT_FALSE(any(0, 100, 1280 - 2 * half - 8, 80, green)) << "right-aligned: nothing on the left";
    EXPECT_TRUE(any(1280 - half, 100, half, 80, green));
    // A stray tag shows as written rather than colouring anything.
    t.setText("</color>MMMM");
    draw();
    EXPECT_FALSE(any(0, 100, 1280, 80, red));
}

TEST_F(CanvasRendererTest, RaisedWidgetDrawsAboveLaterSiblings) {
    auto& lower = UiBuilder::panel(*canvas, "Raised", UiPlace::at(100, 100, 200, 200), Color::rgba(1, 0, 0));
    UiBuilder::panel(lower, "Child", UiPlace::at(50, 50, 20, 20), Color::rgba(1, 1, 0));
    UiBuilder::panel(*canvas, "Dim", UiPlace::fill(), Color::rgba(0, 0, 1));
    draw();
    EXPECT_EQ(at(120, 120), (Rgb{0, 0, 255}));
    auto& raise = lower.gameObject().addComponent<SortingOverride>();
    raise.order = 5;
    draw();
    EXPECT_EQ(at(120, 120), (Rgb{255, 0, 0}));
    EXPECT_EQ(at(160, 160), (Rgb{255, 255, 0})) << "its children come up with it";
    EXPECT_EQ(at(50, 50), (Rgb{0, 0, 255}));
    EXPECT_EQ(Canvas::raycast({120, 120}), &lower) << "pointers find what is drawn on top";
    raise.order = 0;
    draw();
    EXPECT_EQ(at(120, 120), (Rgb{0, 0, 255}));
}

TEST_F(CanvasRendererTest, PopupGrowsInWhileItsBackdropOnlyFades) {
    registerSpriteArt();
    auto& root = UiBuilder::node(*canvas, "Popup", UiPlace::fill());
    UiBuilder::panel(root, "Dim", UiPlace::fill(), Color::rgba(0, 0, 1));
    UiBuilder::panel(root, "Box", UiPlace::centered(400, 300), Color::rgba(1, 0, 0));
    auto& anim = root.gameObject().addComponent<StateAnimator>();
    anim.addClip({"popupOpen", 0.25f, false, {}});
    anim.play("popupOpen");
    draw();
    const Rgb corner = at(445, 215);  // just inside the full box's corner
    const Rgb middle = at(640, 360);
    EXPECT_GT(middle.r, 0) << "the box is there, if small";
    EXPECT_EQ(corner.r, 0) << "not yet grown to its corner";
    EXPECT_EQ(at(20, 20).r, 0);
    for (int i = 0; i < 30; ++i) engine->step();
    draw();
    EXPECT_EQ(at(445, 215), (Rgb{255, 0, 0}));
    EXPECT_EQ(at(20, 20), (Rgb{0, 0, 255})) << "the backdrop covers the screen whole";
}

TEST_F(CanvasRendererTest, FocusedInputFieldShowsItsCaretAndPictureIdsWithoutPainterAPlaceholder) {
    registerSpriteArt();
    auto& field = UiBuilder::inputField(*canvas, "Name", UiPlace::at(100, 100, 400, 60), "Your name", 12);
    UiBuilder::image(*canvas, "Unknown", UiPlace::at(700, 100, 120, 120), "nobody/paints-this");
    draw();
    EXPECT_FALSE(any(96, 96, 408, 4, [](Rgb c) { return c.r > 200 && c.g > 150 && c.b < 100; }));
    const auto unfocusedInside = colours(110, 110, 30, 40);
    field.activate();
    draw();
    EXPECT_TRUE(any(96, 96, 408, 4, [](Rgb c) { return c.r > 200 && c.g > 150 && c.b < 100; }))
        << "a gold frame marks the focused field";
    EXPECT_NE(colours(110, 110, 30, 40), unfocusedInside) << "the caret at the start of the empty text";
    EXPECT_GT(colours(700, 100, 120, 120).size(), 2u) << "a framed, labelled box";
}

// A screen opened over the home screen hides it whole: what lies under an opaque full-screen fill
// is not painted at all, while a translucent dimming layer lets it through.
TEST_F(CanvasRendererTest, NothingUnderAnOpaqueFullScreenFillIsPainted) {
    // Counted per frame: kept pictures would not be painted again.
    SpriteCache::setEnabled(false);
    int painted = 0;
    ArtRegistry::addSprite("test/counted", [&painted](const SpriteContext& ctx) {
        ++painted;
        ctx.painter.rect(ctx.rect.x, ctx.rect.y, ctx.rect.w, ctx.rect.h, Color::white());
    });
    UiBuilder::image(*canvas, "Under", UiPlace::at(100, 100, 50, 50), "test/counted");
    auto& cover = UiBuilder::panel(*canvas, "Screen", UiPlace::fill(), Color::rgba(0.1f, 0.1f, 0.2f));
    UiBuilder::image(cover, "Over", UiPlace::at(300, 100, 50, 50), "test/counted");
    draw();
    EXPECT_EQ(painted, 1) << "only the picture on the screen";
    painted = 0;
    cover.color = Color::rgba(0, 0, 0, 0.6f);
    draw();
    EXPECT_EQ(painted, 2);
    EXPECT_NE(at(120, 120), kBlack) << "the dimmed picture shows through";
}

// A label too long for its button is drawn smaller, inside the button; one that fits keeps its size.
// A wrapped text taller than its box shrinks until its lines fit.
TEST_F(CanvasRendererTest, TextShrinksToFitItsButtonOrItsBox) {
    UiBuilder::panel(*canvas, "Back", UiPlace::fill(), Color::rgba(0.5f, 0.5f, 0.5f));
    UiBuilder::button(*canvas, "Narrow", UiPlace::at(100, 100, 160, 50), "SKILL LIBRARY", {}, "");
    UiBuilder::button(*canvas, "Wide", UiPlace::at(100, 300, 600, 50), "SKILL LIBRARY", {}, "");
    UiBuilder::text(*canvas, "Wrapped", UiPlace::at(800, 100, 200, 40), "one two three four five six seven", 24,
                    Color::white(), TextAlign::UpperLeft);
    draw();
    const auto ink = [](Rgb c) { return c.r < 60 && c.g < 60 && c.b < 60; };
    const auto white = [](Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    // The horizontal extent of the ink in a band of rows.
    const auto inkSpan = [&](int x, int y, int w, int h) {
        int lo = x + w, hi = x - 1;
        for (int j = y; j < y + h; ++j) {
            for (int i = x; i < x + w; ++i) {
                if (ink(at(i, j))) {
                    lo = std::min(lo, i);
                    hi = std::max(hi, i);
                }
            }
        }
        return hi - lo + 1;
    };
    EXPECT_TRUE(any(100, 100, 160, 50, ink));
    EXPECT_FALSE(any(40, 90, 60, 70, ink)) << "nothing runs off the left of the narrow button";
    EXPECT_FALSE(any(260, 90, 60, 70, ink)) << "nor off its right";
    const int narrow = inkSpan(100, 100, 160, 50);
    const int wide = inkSpan(100, 300, 600, 50);
    EXPECT_LE(narrow, 160 - 8);
    EXPECT_GT(wide, painter->measure("SKILL LIBRARY", 26).x - 10.0f) << "a label that fits keeps its size";
    EXPECT_LT(narrow, wide);

    EXPECT_TRUE(any(800, 100, 200, 40, white));
    EXPECT_FALSE(any(790, 141, 220, 60, white)) << "the wrapped text stays inside its box";
}

// Round shapes cover each pixel inside them exactly once: no hairline gap where a fan of triangles
// closed or met a straight side, and no doubled blend along the joins of a translucent shape.
TEST_F(CanvasRendererTest, CirclesAndRoundRectanglesFillWithoutSeams) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const Color half = Color::rgba(1.0f, 0.0f, 0.0f, 0.5f);
    struct Shape {
        const char* what;
        std::function<void()> paint;
        std::function<bool(float, float)> inside;  // the pixel centre lies well inside
    };
    const Shape shapes[] = {
        {"circle", [&] { painter->circle(200.5f, 200.5f, 60.0f, half); },
         [](float x, float y) { return std::hypot(x - 200.5f, y - 200.5f) < 58.5f; }},
        {"round rect", [&] { painter->roundRect(400.0f, 100.0f, 220.0f, 84.0f, 16.0f, half); },
         [](float x, float y) {
             const float cx = std::clamp(x, 416.0f, 604.0f), cy = std::clamp(y, 116.0f, 168.0f);
             return x > 401.5f && x < 618.5f && y > 101.5f && y < 182.5f && std::hypot(x - cx, y - cy) < 14.5f;
         }},
    };
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.what);
        s.paint();
        SDL_RenderPresent(renderer);
        std::set<Rgb> seen;
        for (int y = 0; y < 300; ++y) {
            for (int x = 0; x < 700; ++x) {
                if (s.inside(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)) seen.insert(at(x, y));
            }
        }
        ASSERT_EQ(seen.size(), 1u) << "every inner pixel blended once, none left out";
        EXPECT_NEAR(seen.begin()->r, 128, 2);
    }
}
