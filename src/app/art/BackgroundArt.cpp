#include <algorithm>
#include <vector>

#include "app/art/WorldArt.h"
#include "data/DataHolder.h"

using zb::Color;
using zb::PointF;

namespace art {

namespace {

constexpr float kW = 1280.0f, kH = 720.0f;
// Each scenery strip spans this many units about its position (the scene lays them 28 apart).
constexpr float kStripHalf = 14.0f;

float hash01(int i) {
    const unsigned h = static_cast<unsigned>(i + 1013) * 2654435761u;
    return static_cast<float>((h >> 8) & 0xffffu) / 65535.0f;
}

// Scenery covers the whole view every frame, so it is drawn with opaque rectangles only: SDL's
// software renderer fills those many times faster than blended triangles or colour gradients.
class Opaque {
public:
    explicit Opaque(zb::Painter& p) : p_(p) { SDL_SetRenderDrawBlendMode(p_.sdl(), SDL_BLENDMODE_NONE); }
    ~Opaque() { SDL_SetRenderDrawBlendMode(p_.sdl(), SDL_BLENDMODE_BLEND); }
    Opaque(const Opaque&) = delete;
    Opaque& operator=(const Opaque&) = delete;
    void rect(float x, float y, float w, float h, Color c) { p_.rect(x, y, w, h, c.withAlpha(1.0f)); }
    void rects(const std::vector<SDL_FRect>& all, Color c) {
        if (all.empty()) return;
        const auto b = [](float v) { return static_cast<Uint8>(clamp01(v) * 255.0f + 0.5f); };
        SDL_SetRenderDrawColor(p_.sdl(), b(c.r), b(c.g), b(c.b), 255);
        SDL_RenderFillRectsF(p_.sdl(), all.data(), static_cast<int>(all.size()));
    }
    // A vertical gradient as flat bands (the painted look the scenery goes for anyway).
    void bands(float x, float y, float w, float h, Color top, Color bottom, int n) {
        const float bh = h / static_cast<float>(n);
        for (int i = 0; i < n; ++i) {
            rect(x, y + bh * static_cast<float>(i), w, bh + 1.0f, mix(top, bottom, (static_cast<float>(i) + 0.5f) / static_cast<float>(n)));
        }
    }
    // A skyline of columns `step` pixels wide rising `height(x)` above `base`.
    template <class F>
    void silhouette(float x0, float x1, float base, float step, Color c, F height) {
        for (float x = x0; x < x1; x += step) {
            const float h = height(x + step * 0.5f);
            if (h > 0.0f) rect(x, base - h, step, h, c);
        }
    }

private:
    zb::Painter& p_;
};

bool map2(const zb::ArtContext& ctx) {
    if (ctx.art.rfind("bg/map2", 0) == 0) return true;
    if (ctx.art.rfind("bg/map1", 0) == 0) return false;
    return DataHolder::selectedMap == 2;
}

// Map 1, the scrapyard town at dusk; map 2, the temple jungle by moonlight.
void paintSky(const zb::ArtContext& ctx) {
    zb::Painter& p = ctx.painter;
    // The ground strips cover everything below the ground line (6 units under the sky's place).
    const float ground = std::clamp(ctx.screen.y + 6.0f * ctx.pixelsPerUnit, kH * 0.5f, kH);
    if (!map2(ctx)) {
        {
            Opaque o(p);
            o.bands(0, 0, kW, kH * 0.45f, Color::rgba(0.22f, 0.14f, 0.35f), Color::rgba(0.85f, 0.42f, 0.3f), 18);
            o.bands(0, kH * 0.45f, kW, ground - kH * 0.45f, Color::rgba(0.85f, 0.42f, 0.3f), Color::rgba(1.0f, 0.72f, 0.4f), 12);
            // The halo as a flat disc of the sky lit by the sun: no blending over the view's widest shapes.
            p.circle(kW * 0.72f, kH * 0.42f, 100.0f, Color::rgba(0.88f, 0.5f, 0.33f));
            p.circle(kW * 0.72f, kH * 0.42f, 70.0f, Color::rgba(1.0f, 0.87f, 0.55f));
        }
    } else {
        {
            Opaque o(p);
            o.bands(0, 0, kW, kH * 0.6f, Color::rgba(0.02f, 0.05f, 0.15f), Color::rgba(0.1f, 0.25f, 0.35f), 20);
            o.bands(0, kH * 0.6f, kW, ground - kH * 0.6f, Color::rgba(0.1f, 0.25f, 0.35f), Color::rgba(0.15f, 0.35f, 0.35f), 6);
            for (int i = 0; i < 40; ++i) {
                const float b = 0.5f + 0.5f * hash01(i + 9);
                o.rect(hash01(i * 7 + 3) * kW, hash01(i * 13 + 311) * kH * 0.5f, 2.0f, 2.0f, Color::rgba(b, b, b));
            }
        }
        Opaque o(p);
        p.circle(kW * 0.2f, kH * 0.18f, 80.0f, Color::rgba(0.16f, 0.2f, 0.32f));
        p.circle(kW * 0.2f, kH * 0.18f, 46.0f, Color::rgba(0.92f, 0.95f, 1.0f));
    }
}

// The distant layer that scrolls at half the camera's pace: hills or ridges, tiled across the view.
void paintParallax(const zb::ArtContext& ctx) {
    const float ppu = ctx.pixelsPerUnit;
    const float period = 9.0f * ppu;
    const bool second = map2(ctx);
    const Color far = second ? Color::rgba(0.08f, 0.2f, 0.22f) : Color::rgba(0.55f, 0.3f, 0.35f);
    const float base = ctx.screen.y + 0.2f * ppu;  // down to just under the ground line
    const float origin = ctx.screen.x;
    // Hills (or ridges with a spire now and then) repeating every period along the layer.
    const auto height = [&](float x) {
        const float u = (x - origin) / period;
        const float cell = std::floor(u);
        const float t = u - cell;
        const int i = static_cast<int>(cell);
        const float h = (2.2f + 1.6f * hash01(i * 3)) * ppu;
        if (second) {
            float ridge = h * (1.0f - std::fabs(t - 0.5f) * 2.0f);
            if (hash01(i) > 0.6f && std::fabs(t - 0.5f) < 0.08f) ridge = h + 1.2f * ppu;
            return ridge + 0.5f * ppu;
        }
        return h * std::sqrt(std::max(0.0f, 1.0f - (t - 0.5f) * (t - 0.5f) * 4.0f)) + 0.5f * ppu;
    };
    Opaque o(ctx.painter);
    o.silhouette(0.0f, kW, base, 8.0f, far, height);
}

// The near scenery: one strip of buildings or trees along the arena.
void paintFar(const zb::ArtContext& ctx) {
    zb::Painter& p = ctx.painter;
    const Frame f = frameOf(ctx);
    const float left = f.at(-kStripHalf, 0.0f).x, right = f.at(kStripHalf, 0.0f).x;
    if (right < -50.0f || left > kW + 50.0f) return;
    const float groundY = f.at(0.0f, -3.0f).y;  // the strip stands 3 units above the ground
    const int seed = static_cast<int>(std::lround(ctx.object.transform().position().x));
    const bool second = map2(ctx);
    std::vector<SDL_FRect> lit, dark;
    float x = left;
    for (int i = 0; x < right; ++i) {
        const float w = (2.0f + 2.0f * hash01(seed + i)) * ctx.pixelsPerUnit;
        const float h = (1.8f + 3.0f * hash01(seed + i * 7 + 3)) * ctx.pixelsPerUnit;
        // Every few lots stand empty, and the distant layer shows through.
        const bool empty = hash01(seed * 7 + i * 13) < 0.3f;
        if (!empty && x + w > -20.0f && x < kW + 20.0f) {
            if (!second) {
                Opaque o(p);
                const Color wall = mix(Color::rgba(0.3f, 0.2f, 0.28f), Color::rgba(0.45f, 0.28f, 0.3f), hash01(seed + i + 31));
                o.rect(x, groundY - h, w - 6.0f, h, wall);
                o.rect(x - 4.0f, groundY - h - 8.0f, w + 2.0f, 10.0f, shade(wall, 0.7f));
                // Lit windows, a few dark; counted from the building, so they stay put as it scrolls.
                // All of a colour go out in one call.
                lit.clear();
                dark.clear();
                int k = 0;
                for (float wy = groundY - h + 20.0f; wy < groundY - 30.0f; wy += 34.0f) {
                    for (float wx = x + 12.0f; wx < x + w - 24.0f; wx += 28.0f) {
                        (hash01(seed * 131 + i * 17 + k++) > 0.35f ? lit : dark).push_back({wx, wy, 12.0f, 16.0f});
                    }
                }
                o.rects(lit, Color::rgba(0.95f, 0.75f, 0.4f));
                o.rects(dark, Color::rgba(0.15f, 0.1f, 0.15f));
            } else {
                // A jungle tree: trunk and layered crowns, each crown an oval of flat rows.
                Opaque o(p);
                const float cx = x + w * 0.5f;
                o.rect(cx - w * 0.07f, groundY - h * 0.7f, w * 0.14f, h * 0.7f, Color::rgba(0.2f, 0.13f, 0.1f));
                for (int k = 0; k < 3; ++k) {
                    const float ky = groundY - h * (0.55f + 0.17f * static_cast<float>(k));
                    const float rx = w * (0.6f - 0.12f * static_cast<float>(k)), ry = h * 0.16f;
                    const Color leaf = mix(Color::rgba(0.05f, 0.28f, 0.2f), Color::rgba(0.1f, 0.42f, 0.3f), 0.3f * static_cast<float>(k));
                    constexpr int kRows = 9;
                    for (int r = 0; r < kRows; ++r) {
                        const float v = (static_cast<float>(r) + 0.5f) / kRows * 2.0f - 1.0f;
                        const float half = rx * std::sqrt(1.0f - v * v);
                        o.rect(cx - half, ky - ry + 2.0f * ry * static_cast<float>(r) / kRows, 2.0f * half, 2.0f * ry / kRows + 1.0f, leaf);
                    }
                }
            }
        }
        x += w;
    }
}

void paintGround(const zb::ArtContext& ctx) {
    zb::Painter& p = ctx.painter;
    const Frame f = frameOf(ctx);
    const PointF a = f.at(-kStripHalf, 1.0f);  // the strip stands 1 unit below the ground line
    const PointF b = f.at(kStripHalf, 1.0f);
    if (b.x < 0.0f || a.x > kW) return;
    const float top = a.y;
    const bool second = map2(ctx);
    // Only what is on screen: a strip is wider than the view.
    const float x0 = std::max(a.x, 0.0f), x1 = std::min(b.x, kW), vis = x1 - x0;
    if (!second) {
        Opaque o(p);
        o.rect(x0, top - 10.0f, vis, 14.0f, Color::rgba(0.55f, 0.5f, 0.48f));
        o.bands(x0, top + 4.0f, vis, kH - top, Color::rgba(0.3f, 0.28f, 0.3f), Color::rgba(0.16f, 0.14f, 0.17f), 8);
        for (float x = a.x; x < b.x; x += 2.0f * ctx.pixelsPerUnit) {
            if (x > -ctx.pixelsPerUnit && x < kW) o.rect(x, top + (kH - top) * 0.45f, ctx.pixelsPerUnit, 8.0f, Color::rgba(0.7f, 0.62f, 0.35f));
        }
    } else {
        {
            Opaque o(p);
            o.rect(x0, top - 8.0f, vis, 12.0f, Color::rgba(0.35f, 0.5f, 0.3f));
            o.bands(x0, top + 4.0f, vis, kH - top, Color::rgba(0.32f, 0.3f, 0.25f), Color::rgba(0.18f, 0.17f, 0.14f), 8);
            for (float x = a.x; x < b.x; x += 1.5f * ctx.pixelsPerUnit) {
                if (x > -20.0f && x < kW) o.rect(x, top + 4.0f, 2.0f, kH - top, Color::rgba(0.2f, 0.19f, 0.16f));
            }
        }
        for (float x = a.x; x < b.x; x += 1.5f * ctx.pixelsPerUnit) {
            if (x > -20.0f && x < kW) p.triangle({x, top - 6.0f}, {x + 10.0f, top - 24.0f}, {x + 18.0f, top - 6.0f}, Color::rgba(0.25f, 0.55f, 0.25f));
        }
    }
}

// Where the waves come in: a heavy gate with a dark opening and warning lamps.
void paintDoor(const zb::ArtContext& ctx) {
    const Frame f = frameOf(ctx);
    zb::Painter& p = ctx.painter;
    const PointF tl = f.at(-1.1f, 3.4f), br = f.at(1.1f, 0.0f);
    const float w = br.x - tl.x, h = br.y - tl.y;
    {
        // The frame and the bars are opaque: filled unblended, several times faster, the same pixels.
        Opaque o(p);
        o.rect(tl.x, tl.y, w, h, Color::rgba(0.25f, 0.22f, 0.24f));
        o.rect(tl.x + w * 0.15f, tl.y + h * 0.15f, w * 0.7f, h * 0.85f, Color::rgba(0.05f, 0.04f, 0.06f));
        o.rect(tl.x - 8.0f, tl.y - 10.0f, w + 16.0f, 16.0f, Color::rgba(0.4f, 0.35f, 0.3f));
    }
    const float blink = 0.5f + 0.5f * std::sin(static_cast<float>(ctx.time) * 4.0f);
    p.circle(tl.x + w * 0.08f, tl.y + h * 0.08f, 6.0f, Color::rgba(1.0f, 0.3f, 0.1f, 0.5f + 0.5f * blink), 12);
    p.circle(tl.x + w * 0.92f, tl.y + h * 0.08f, 6.0f, Color::rgba(1.0f, 0.3f, 0.1f, 0.5f + 0.5f * blink), 12);
    Opaque o(p);
    for (int i = 0; i < 4; ++i) {
        const float y = tl.y + h * (0.25f + 0.2f * static_cast<float>(i));
        o.rect(tl.x + w * 0.15f, y, w * 0.7f, 4.0f, Color::rgba(0.3f, 0.28f, 0.3f));
    }
}

// The start box: a pulsing column of light with chevrons, so the player walks into it.
void paintStartBox(const zb::ArtContext& ctx) {
    const Frame f = frameOf(ctx);
    zb::Painter& p = ctx.painter;
    const float pulse = 0.6f + 0.4f * std::sin(static_cast<float>(ctx.time) * 5.0f);
    const PointF tl = f.at(-0.6f, 4.0f), br = f.at(0.6f, 0.0f);
    p.gradientRect(tl.x, tl.y, br.x - tl.x, br.y - tl.y, Color::rgba(0.3f, 1.0f, 0.5f, 0.0f),
                   Color::rgba(0.3f, 1.0f, 0.5f, 0.45f * pulse));
    p.ellipse((tl.x + br.x) * 0.5f, br.y, (br.x - tl.x) * 0.8f, 10.0f, Color::rgba(0.5f, 1.0f, 0.6f, 0.7f * pulse));
    for (int i = 0; i < 3; ++i) {
        const float y = br.y - (0.8f + 0.7f * static_cast<float>(i)) * ctx.pixelsPerUnit;
        const float cx = (tl.x + br.x) * 0.5f;
        const float s = 14.0f;
        p.line({cx - s, y - s}, {cx, y}, 5.0f, Color::rgba(1, 1, 1, 0.8f * pulse));
        p.line({cx, y}, {cx - s, y + s}, 5.0f, Color::rgba(1, 1, 1, 0.8f * pulse));
    }
}

// The tutorial's pointing hand, nudging toward the start box.
void paintHand(const zb::ArtContext& ctx) {
    Frame f = frameOf(ctx);
    f.dx = 0.25f * std::sin(static_cast<float>(ctx.time) * 6.0f);
    zb::Painter& p = ctx.painter;
    const Color glove = Color::rgba(1, 1, 1), line = Color::rgba(0.2f, 0.2f, 0.25f);
    blob(p, f, {0.0f, 0.0f}, 0.38f, 0.32f, line);
    blob(p, f, {0.0f, 0.0f}, 0.33f, 0.27f, glove);
    limb(p, f, {0.1f, 0.12f}, {0.7f, 0.12f}, 0.2f, line);
    limb(p, f, {0.1f, 0.12f}, {0.66f, 0.12f}, 0.14f, glove);
    limb(p, f, {-0.4f, -0.05f}, {-0.75f, -0.05f}, 0.3f, Color::rgba(0.3f, 0.6f, 1.0f));
}

}  // namespace

void registerBackgroundArt() {
    using zb::ArtRegistry;
    for (const char* map : {"bg/map1/", "bg/map2/"}) {
        ArtRegistry::addWorld(std::string(map) + "sky", paintSky);
        ArtRegistry::addWorld(std::string(map) + "far", paintFar);
        ArtRegistry::addWorld(std::string(map) + "ground", paintGround);
    }
    ArtRegistry::addWorld("bg/layer2", paintParallax);
    ArtRegistry::addWorld("door", paintDoor);
    ArtRegistry::addWorld("startBox", paintStartBox);
    ArtRegistry::addWorld("hint/hand", paintHand);
}

}  // namespace art
