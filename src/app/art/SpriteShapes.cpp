/*
 * Supplies the colour arithmetic and the small vector shapes that the picture painters share.
 * Figure-like shapes take a centre and a radius r, place their parts at fractions of r and derive
 * their lights and darks from the colours passed in through shade(), so they scale and recolour as
 * one. Parts are painted back to front, which makes the order of calls the order of covering.
 * Bigger pictures reuse smaller ones: coin() draws a star(), equipment() uses gem() and boot(),
 * and bevel() and rarityTile() stack roundBox(). Solid switches the renderer's blend mode for the
 * length of a scope.
 */
#include <algorithm>
#include <cmath>

#include "app/art/SpriteArt.h"

using zb::Color;
using zb::Painter;
using zb::PointF;

namespace spriteart {

namespace {
constexpr float kPi = 3.14159265f;
}

Color rarityColor(int color) {
    // The item views' rarity table, exactly: colour is one cue, the rarity name beside it the other.
    static const Color kColors[6] = {Color::rgba(1, 1, 1, 1),    Color::rgba(0, 1, 0, 1),
                                     Color::rgba(0, 0, 1, 1),    Color::rgba(1, 0, 1, 1),
                                     Color::rgba(1, 0.92f, 0.016f, 1), Color::rgba(1, 0, 0, 1)};
    // Codes outside 0 to 5 fall back to white, including the -1 that rarityOf() gives for an
    // unknown name.
    return color >= 0 && color < 6 ? kColors[color] : kColors[0];
}

int rarityOf(const std::string& name) {
    // The index found here is the colour code, so the order has to match kColors in rarityColor():
    // "PINK" gives 3, which is red plus blue there.
    static const char* kNames[6] = {"WHITE", "GREEN", "BLUE", "PINK", "YELLOW", "RED"};
    for (int i = 0; i < 6; ++i) {
        // The match is exact, so "white" in lower case is no rarity.
        if (name == kNames[i]) return i;
    }
    return -1;
}

// Linear in each channel, alpha too. t is not clamped, so a value outside 0 to 1 runs past the end
// colours.
Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Up to 1, k multiplies the channels; above 1, its excess is the share of the way to white. With k
// 1.25 a channel of 0.4 becomes 0.4 + 0.6 * 0.25 = 0.55. Alpha stays as it was in both cases.
Color shade(Color c, float k) {
    if (k <= 1.0f) return {c.r * k, c.g * k, c.b * k, c.a};
    // Capped so that k of 2 or more ends at plain white instead of channels beyond 1.
    const float t = std::min(1.0f, k - 1.0f);
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

Color grey(Color c, float amount) {
    // The weights add up to 1, so a colour that is already neutral keeps its brightness.
    const float l = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return mix(c, Color::rgba(l, l, l, c.a), amount);
}

Color toned(const zb::SpriteContext& ctx, Color palette) {
    const Color c = ctx.color;
    // The gap between the strongest and weakest channel tells a neutral image colour from a tinted
    // one; a tinted or nearly white one leaves the palette's hues alone.
    const float spread = std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
    Color out = palette;
    // A grey of 0.5 takes away 85 percent of the saturation and dims to 0.55 + 0.225 = 0.775. Even
    // a black image colour keeps 55 percent, so the picture stays readable.
    if (spread < 0.04f && c.r < 0.9f) out = shade(grey(palette, 0.85f), 0.55f + 0.45f * c.r);
    out.a = palette.a * c.a;
    return out;
}

Solid::Solid(Painter& p, bool on) : p_(p), on_(on) {
    if (on_) SDL_SetRenderDrawBlendMode(p_.sdl(), SDL_BLENDMODE_NONE);
}

// Goes back to ordinary blending, not to the mode found on entry, so these scopes must not be
// nested and the code around them has to expect blending.
Solid::~Solid() {
    if (on_) SDL_SetRenderDrawBlendMode(p_.sdl(), SDL_BLENDMODE_BLEND);
}

void roundBox(Painter& p, float x, float y, float w, float h, float radius, Color c) {
    // The two edges are rounded, not the position and the size, so boxes that share an edge also
    // share it on pixels. From x 10.4 with w 5.3 the box runs from 10 to 16.
    const float x0 = std::round(x), y0 = std::round(y);
    const float x1 = std::round(x + w), y1 = std::round(y + h);
    // A box that rounds to no width or height draws nothing.
    if (x1 <= x0 || y1 <= y0) return;
    // Half the shorter side, rounded down, is the largest radius the corners have room for: a side
    // of 15 allows 7.
    const float r = std::min(std::round(std::max(0.0f, radius)), std::floor(std::min(x1 - x0, y1 - y0) * 0.5f));
    p.roundRect(x0, y0, x1 - x0, y1 - y0, r, c);
}

Box boxOf(const zb::SpriteContext& ctx) { return {ctx.rect.x, ctx.rect.y, ctx.rect.w, ctx.rect.h}; }

// An inset of 0.1 comes off both edges and leaves 80 percent of the side. It has to stay below
// 0.5, where the side reaches zero.
Box square(const Box& b, float inset) {
    const float s = b.s() * (1.0f - 2.0f * inset);
    return {b.cx() - s * 0.5f, b.cy() - s * 0.5f, s, s};
}

void bevel(Painter& p, const Box& b, float radius, Color face, float alpha) {
    const Color rim = shade(face, 0.45f).withAlpha(alpha);
    // The rim is 4 percent of the shorter side but at least 1.5 pixels: 4 pixels on a 100 pixel
    // button.
    const float in = std::max(1.5f, b.s() * 0.04f);
    {
        // Shapes have hard edges, so an opaque one drawn unblended looks the same, only faster.
        const Solid solid(p, alpha >= 0.999f);
        // The rim is a full-size box; the smaller ones painted over it leave only its edge in
        // view.
        roundBox(p, b.x, b.y, b.w, b.h, radius, rim);
        roundBox(p, b.x + in, b.y + in, b.w - 2 * in, b.h - 2 * in, std::max(0.0f, radius - in),
                 shade(face, 0.82f).withAlpha(alpha));
        // The upper half catches the light.
        roundBox(p, b.x + in, b.y + in, b.w - 2 * in, (b.h - 2 * in) * 0.55f, std::max(0.0f, radius - in),
                 face.withAlpha(alpha));
    }
    // This gloss is translucent, so it must come after the scope above has restored blending.
    // Unblended, it would paint a plain white strip over the face.
    roundBox(p, b.x + in * 3, b.y + in * 1.6f, b.w - 6 * in, std::max(2.0f, (b.h - 2 * in) * 0.18f),
                std::max(0.0f, radius - in * 2), Color::rgba(1, 1, 1, 0.28f * alpha));
}

void star(Painter& p, float cx, float cy, float r, Color c, float inner) {
    PointF pts[10];
    for (int i = 0; i < 10; ++i) {
        // Points lie 36 degrees apart and start at -90, which is straight up because y grows
        // downward. Even ones take the full radius, odd ones the inner.
        const float a = (static_cast<float>(i) * 36.0f - 90.0f) * kPi / 180.0f;
        const float rr = i % 2 == 0 ? r : r * inner;
        pts[i] = {cx + std::cos(a) * rr, cy + std::sin(a) * rr};
    }
    // A fan from the centre fills the star correctly although its outline is concave.
    for (int i = 0; i < 10; ++i) p.triangle({cx, cy}, pts[i], pts[(i + 1) % 10], c);
}

void coin(Painter& p, float cx, float cy, float r, Color rim, Color face, Color mark) {
    // A darker disc, lowered by 8 percent of the radius, peeks out below as the coin's thickness.
    p.circle(cx, cy + r * 0.08f, r, shade(rim, 0.6f));
    p.circle(cx, cy, r, rim);
    p.circle(cx, cy, r * 0.8f, face);
    p.circle(cx - r * 0.25f, cy - r * 0.3f, r * 0.22f, Color::rgba(1, 1, 1, 0.35f * face.a));
    star(p, cx, cy, r * 0.45f, mark, 0.5f);
}

void gem(Painter& p, float cx, float cy, float r, Color c) {
    const PointF top{cx, cy - r}, ul{cx - r * 0.85f, cy - r * 0.25f}, ur{cx + r * 0.85f, cy - r * 0.25f},
        bottom{cx, cy + r}, il{cx - r * 0.4f, cy - r * 0.25f}, ir{cx + r * 0.4f, cy - r * 0.25f};
    // The six facets below cover exactly this kite, so with an opaque colour the dark backing
    // shows only where neighbours leave a seam.
    p.polygon({top, ur, bottom, ul}, shade(c, 0.7f));
    p.triangle(ul, il, bottom, c);
    p.triangle(il, ir, bottom, shade(c, 1.25f));
    p.triangle(ir, ur, bottom, shade(c, 0.85f));
    p.triangle(ul, top, il, shade(c, 1.35f));
    p.triangle(il, top, ir, shade(c, 1.55f));
    p.triangle(ir, top, ur, shade(c, 1.15f));
}

void bolt(Painter& p, float cx, float cy, float r, Color c) {
    const Color dark = shade(c, 0.55f);
    // The zigzag outline is concave, so it is built from two triangles and a small rectangle that
    // bridges them at the middle. The offsets let the same shape serve as its own shadow.
    auto draw = [&](float ox, float oy, Color col) {
        p.polygon({{cx + r * 0.25f + ox, cy - r + oy}, {cx - r * 0.55f + ox, cy + r * 0.12f + oy},
                   {cx - r * 0.02f + ox, cy + r * 0.12f + oy}},
                  col);
        p.polygon({{cx + r * 0.02f + ox, cy - r * 0.12f + oy}, {cx + r * 0.55f + ox, cy - r * 0.12f + oy},
                   {cx - r * 0.25f + ox, cy + r + oy}},
                  col);
        p.rect(cx - r * 0.1f + ox, cy - r * 0.14f + oy, r * 0.2f, r * 0.28f, col);
    };
    draw(r * 0.08f, r * 0.08f, dark);
    draw(0, 0, c);
}

void padlock(Painter& p, float cx, float cy, float r, Color body, Color shackle) {
    // The shackle is a whole ring, drawn first so that the body hides its lower half.
    p.ring(cx, cy - r * 0.25f, r * 0.5f, r * 0.18f, shackle);
    roundBox(p, cx - r * 0.7f, cy - r * 0.2f, r * 1.4f, r * 1.1f, r * 0.18f, shade(body, 0.7f));
    roundBox(p, cx - r * 0.62f, cy - r * 0.14f, r * 1.24f, r * 0.6f, r * 0.14f, body);
    p.circle(cx, cy + r * 0.25f, r * 0.15f, shade(body, 0.3f));
    p.rect(cx - r * 0.05f, cy + r * 0.3f, r * 0.1f, r * 0.28f, shade(body, 0.3f));
}

void keyShape(Painter& p, float cx, float cy, float r, Color c) {
    const Color dark = shade(c, 0.55f);
    // The dark shaft is wider and slightly lower than the light one, which leaves a shaded
    // underside.
    p.line({cx - r * 0.3f, cy + r * 0.05f}, {cx + r * 0.9f, cy + r * 0.05f}, r * 0.24f, dark);
    p.line({cx - r * 0.3f, cy}, {cx + r * 0.9f, cy}, r * 0.18f, c);
    p.rect(cx + r * 0.55f, cy, r * 0.14f, r * 0.4f, c);
    p.rect(cx + r * 0.78f, cy, r * 0.14f, r * 0.3f, c);
    p.ring(cx - r * 0.5f, cy, r * 0.42f, r * 0.2f, dark);
    p.ring(cx - r * 0.5f, cy, r * 0.38f, r * 0.16f, c);
    p.circle(cx - r * 0.62f, cy - r * 0.15f, r * 0.07f, Color::rgba(1, 1, 1, 0.6f * c.a));
}

void scrollShape(Painter& p, float cx, float cy, float r, Color paper, Color band) {
    roundBox(p, cx - r * 0.6f, cy - r * 0.75f, r * 1.2f, r * 1.5f, r * 0.08f, shade(paper, 0.75f));
    p.rect(cx - r * 0.52f, cy - r * 0.7f, r * 1.04f, r * 1.4f, paper);
    for (int i = 0; i < 4; ++i) {
        const float y = cy - r * 0.38f + static_cast<float>(i) * r * 0.22f;
        // The last line is short like the end of a paragraph; at full width it would run under the
        // seal.
        p.rect(cx - r * 0.36f, y, r * (i == 3 ? 0.45f : 0.72f), r * 0.06f, shade(paper, 0.55f));
    }
    // Rolled ends.
    for (float y : {cy - r * 0.8f, cy + r * 0.68f}) {
        roundBox(p, cx - r * 0.75f, y, r * 1.5f, r * 0.16f, r * 0.08f, shade(band, 0.75f));
        roundBox(p, cx - r * 0.75f, y, r * 1.5f, r * 0.09f, r * 0.045f, band);
    }
    p.circle(cx + r * 0.38f, cy + r * 0.42f, r * 0.18f, band);
    p.circle(cx + r * 0.38f, cy + r * 0.42f, r * 0.1f, shade(band, 1.4f));
}

void heart(Painter& p, float cx, float cy, float r, Color c) {
    p.circle(cx - r * 0.42f, cy - r * 0.2f, r * 0.48f, c);
    p.circle(cx + r * 0.42f, cy - r * 0.2f, r * 0.48f, c);
    // The triangle's upper corners reach 0.88 r, just inside the lobes' 0.42 + 0.48 = 0.90, so the
    // sides join without a step.
    p.polygon({{cx - r * 0.88f, cy - r * 0.05f}, {cx + r * 0.88f, cy - r * 0.05f}, {cx, cy + r * 0.9f}}, c);
    p.circle(cx - r * 0.5f, cy - r * 0.35f, r * 0.15f, Color::rgba(1, 1, 1, 0.4f * c.a));
}

void shield(Painter& p, float cx, float cy, float r, Color c) {
    // k scales the outline about the centre; painting it at 1.0 and again at 0.8 leaves the dark
    // border.
    const auto body = [&](float k, Color col) {
        p.polygon({{cx - r * 0.8f * k, cy - r * 0.75f * k},
                   {cx + r * 0.8f * k, cy - r * 0.75f * k},
                   {cx + r * 0.72f * k, cy + r * 0.1f * k},
                   {cx, cy + r * 0.95f * k},
                   {cx - r * 0.72f * k, cy + r * 0.1f * k}},
                  col);
    };
    body(1.0f, shade(c, 0.55f));
    body(0.8f, c);
    p.rect(cx - r * 0.07f, cy - r * 0.55f, r * 0.14f, r * 1.2f, shade(c, 1.35f));
}

void sword(Painter& p, float cx, float cy, float r, Color blade, Color hilt) {
    const PointF tip{cx + r * 0.75f, cy - r * 0.75f}, base{cx - r * 0.35f, cy + r * 0.35f};
    p.line(base, tip, r * 0.26f, shade(blade, 0.6f));
    p.line(base, tip, r * 0.16f, blade);
    // The guard's midpoint is the blade's base and it runs across the blade, so these points have
    // to move together.
    p.line({cx - r * 0.6f, cy + r * 0.1f}, {cx - r * 0.1f, cy + r * 0.6f}, r * 0.16f, hilt);
    p.line({cx - r * 0.35f, cy + r * 0.35f}, {cx - r * 0.75f, cy + r * 0.75f}, r * 0.14f, shade(hilt, 0.7f));
    p.circle(cx - r * 0.8f, cy + r * 0.8f, r * 0.12f, hilt);
}

void boot(Painter& p, float cx, float cy, float r, Color c) {
    p.polygon({{cx - r * 0.45f, cy - r * 0.8f}, {cx + r * 0.15f, cy - r * 0.8f}, {cx + r * 0.15f, cy + r * 0.2f},
               {cx - r * 0.45f, cy + r * 0.35f}},
              c);
    roundBox(p, cx - r * 0.5f, cy + r * 0.1f, r * 1.3f, r * 0.55f, r * 0.22f, c);
    p.rect(cx - r * 0.55f, cy + r * 0.55f, r * 1.38f, r * 0.18f, shade(c, 0.5f));
    p.rect(cx - r * 0.5f, cy - r * 0.8f, r * 0.7f, r * 0.16f, shade(c, 1.3f));
}

// Kinds are compared exactly, and main and trim change roles by piece: a ring's band is trim while
// its stone is main.
void equipment(Painter& p, const std::string& kind, float cx, float cy, float r, Color main, Color trim) {
    const Color dark = shade(main, 0.55f);
    if (kind == "ARMOR") {
        p.polygon({{cx - r * 0.9f, cy - r * 0.55f}, {cx - r * 0.35f, cy - r * 0.85f}, {cx + r * 0.35f, cy - r * 0.85f},
                   {cx + r * 0.9f, cy - r * 0.55f}, {cx + r * 0.7f, cy - r * 0.1f}, {cx - r * 0.7f, cy - r * 0.1f}},
                  dark);
        roundBox(p, cx - r * 0.6f, cy - r * 0.7f, r * 1.2f, r * 1.5f, r * 0.2f, main);
        p.polygon({{cx - r * 0.3f, cy - r * 0.72f}, {cx + r * 0.3f, cy - r * 0.72f}, {cx, cy - r * 0.35f}}, dark);
        p.rect(cx - r * 0.6f, cy + r * 0.2f, r * 1.2f, r * 0.16f, trim);
        p.circle(cx, cy + r * 0.28f, r * 0.12f, shade(trim, 1.3f));
    } else if (kind == "RING") {
        p.ring(cx, cy + r * 0.15f, r * 0.62f, r * 0.2f, dark);
        p.ring(cx, cy + r * 0.12f, r * 0.58f, r * 0.14f, trim);
        gem(p, cx, cy - r * 0.5f, r * 0.38f, main);
    } else if (kind == "GLOVER") {
        roundBox(p, cx - r * 0.55f, cy - r * 0.35f, r * 1.1f, r * 1.0f, r * 0.3f, main);
        for (int i = 0; i < 4; ++i) {
            const float x = cx - r * 0.52f + static_cast<float>(i) * r * 0.28f;
            // Fingers are 0.24 r wide at steps of 0.28 r, which leaves a thin gap between them.
            // The outer two sit 0.15 r lower.
            roundBox(p, x, cy - r * 0.85f + (i == 0 || i == 3 ? r * 0.15f : 0.0f), r * 0.24f, r * 0.7f, r * 0.12f, main);
        }
        roundBox(p, cx - r * 0.95f, cy - r * 0.15f, r * 0.45f, r * 0.3f, r * 0.14f, main);
        p.rect(cx - r * 0.6f, cy + r * 0.5f, r * 1.2f, r * 0.3f, trim);
    } else if (kind == "AMULET") {
        p.ring(cx, cy - r * 0.25f, r * 0.6f, r * 0.08f, trim);
        p.circle(cx, cy + r * 0.35f, r * 0.48f, dark);
        p.circle(cx, cy + r * 0.35f, r * 0.4f, trim);
        gem(p, cx, cy + r * 0.35f, r * 0.28f, main);
    } else if (kind == "PANTS") {
        p.rect(cx - r * 0.6f, cy - r * 0.8f, r * 1.2f, r * 0.3f, trim);
        // The legs overlap by 0.04 r at the waist, so no gap opens between them there.
        p.polygon({{cx - r * 0.6f, cy - r * 0.5f}, {cx + r * 0.02f, cy - r * 0.5f}, {cx - r * 0.05f, cy + r * 0.9f},
                   {cx - r * 0.7f, cy + r * 0.9f}},
                  main);
        p.polygon({{cx - r * 0.02f, cy - r * 0.5f}, {cx + r * 0.6f, cy - r * 0.5f}, {cx + r * 0.7f, cy + r * 0.9f},
                   {cx + r * 0.05f, cy + r * 0.9f}},
                  shade(main, 0.85f));
    } else if (kind == "SHOE") {
        boot(p, cx, cy, r, main);
        p.rect(cx - r * 0.45f, cy - r * 0.35f, r * 0.6f, r * 0.12f, trim);
    } else {
        // An unknown kind still gets a picture, a plain gem in the main colour.
        gem(p, cx, cy, r * 0.7f, main);
    }
}

void rarityTile(Painter& p, const Box& b, Color rarity, float alpha) {
    const float radius = b.s() * 0.14f;
    roundBox(p, b.x, b.y, b.w, b.h, radius, shade(rarity, 0.35f).withAlpha(0.95f * alpha));
    const float in = std::max(2.0f, b.s() * 0.05f);
    // The dark base takes 28 percent of the rarity colour here and 40 percent in the upper band,
    // so even a vivid rarity stays a backdrop for the item.
    roundBox(p, b.x + in, b.y + in, b.w - 2 * in, b.h - 2 * in, std::max(0.0f, radius - in),
                mix(Color::rgba(0.1f, 0.11f, 0.18f), rarity, 0.28f).withAlpha(alpha));
    roundBox(p, b.x + in, b.y + in, b.w - 2 * in, (b.h - 2 * in) * 0.45f, std::max(0.0f, radius - in),
                mix(Color::rgba(0.16f, 0.17f, 0.26f), rarity, 0.4f).withAlpha(alpha));
}

void outlinedText(Painter& p, const std::string& text, float cx, float cy, int size, Color c, float alpha) {
    const Color dark = Color::rgba(0.05f, 0.04f, 0.08f, alpha);
    // The outline grows with the text, one pixel up to size 14 and two at size 28.
    const float o = std::max(1.0f, static_cast<float>(size) / 14.0f);
    // Four copies surround the label and a fifth at the lower right adds weight there like a drop
    // shadow; the label itself must come last to lie on top.
    for (const PointF d : {PointF{-o, 0}, PointF{o, 0}, PointF{0, -o}, PointF{0, o}, PointF{o, o}}) {
        p.textCentered(text, cx + d.x, cy + d.y, size, dark);
    }
    p.textCentered(text, cx, cy, size, c.withAlpha(c.a * alpha));
}

}  // namespace spriteart
