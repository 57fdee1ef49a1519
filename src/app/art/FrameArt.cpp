// Frames of the interface: buttons in their states, panels, slots, bars, the fight pad and the story map.
#include <algorithm>
#include <cmath>

#include "app/art/SpriteArt.h"
#include "platform/render/CanvasRenderer.h"

using zb::ArtRegistry;
using zb::ButtonState;
using zb::Color;
using zb::Painter;
using zb::SpriteContext;

namespace spriteart {

namespace {

constexpr Color kGoldFace = Color::rgba(1.0f, 0.76f, 0.22f);
constexpr Color kNight = Color::rgba(0.10f, 0.11f, 0.19f);
// The bluish edge colour that panel, toast and skillSlot mix with their tint, so that frames of
// different colours still look related.
constexpr Color kRim = Color::rgba(0.45f, 0.52f, 0.85f);

// Measures how colourful a tint is: 0 for white, black and any grey, 0.7 for (1.0, 0.85, 0.3).
// Alpha plays no part. The painters below use it to tell a deliberate tint from none.
float spread(Color c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); }

}  // namespace

// A tint with a spread under 0.04 counts as no colour: bright ones such as white give gold, darker
// ones give gold turned grey. Any other tint is the face itself. The result leaves out the tint's
// alpha, so a caller that wants transparency must apply it separately, as button does.
Color buttonFace(Color c) {
    if (spread(c) < 0.04f) return c.r > 0.7f ? kGoldFace : grey(kGoldFace, 1.0f);
    return c.withAlpha(1.0f);
}

namespace {

// Plain buttons are gold so their dark labels read; a tinted button takes its tint as the face.
// Hover lifts the face, a press darkens it (the renderer also sinks it), a disabled button loses its
// colour and a greyed one (an offer that is used up) is grey but still solid.
void button(const SpriteContext& ctx) {
    Painter& p = ctx.painter;
    const Box b = boxOf(ctx);
    const Color c = ctx.color;
    // The renderer has a state to report only while it draws a button; the same sprite used as a
    // plain image falls back to Normal.
    const auto state = zb::CanvasRenderer::drawingButtonState().value_or(ButtonState::Normal);
    Color face = buttonFace(c);
    // A disabled button with a dim grey tint keeps that exact grey instead of the greyed gold from
    // buttonFace. A white one has r above 0.7, so it stays gold here and loses its colour in the
    // switch.
    if (state == ButtonState::Disabled && spread(c) < 0.04f && c.r <= 0.7f) face = c.withAlpha(1.0f);
    switch (state) {
        case ButtonState::Highlighted: face = shade(face, 1.18f); break;
        case ButtonState::Pressed: face = shade(face, 0.8f); break;
        case ButtonState::Disabled: face = shade(grey(face, 0.9f), 0.75f); break;
        case ButtonState::Normal: break;
    }
    // A cap, not a factor: a disabled button at alpha 1.0 drops to 0.6, while one already fading
    // at 0.3 stays at 0.3.
    const float alpha = state == ButtonState::Disabled ? std::min(c.a, 0.6f) : c.a;
    // Corners follow the height up to a limit: 12 for a height of 40, but 16 rather than 18 for a
    // height of 60.
    const float radius = std::min(b.h * 0.3f, 16.0f);
    // This must come before the bevel, which covers all but the 3 units that stick out. Adding the
    // same 3 to the radius keeps both outlines parallel.
    if (state == ButtonState::Highlighted) {
        // A soft halo under the pointer, in the button's own rounded shape.
        roundBox(p, b.x - 3, b.y - 3, b.w + 6, b.h + 6, radius + 3, Color::rgba(1, 0.95f, 0.8f, 0.3f * alpha));
    }
    // A pressed button drops its shadow, which makes it look pushed against the page.
    if (state != ButtonState::Pressed) {
        // Only the shadow's lower edge shows below the face, so only that much is filled.
        const float band = std::min(b.h, radius * 2.0f + 4.0f);
        // With a height of 60 and a radius of 16 the band is 36 tall, starts 28 below the top and
        // ends 4 below the button. It is at least two radii tall, unless the button itself is
        // shorter, so its corners can round fully.
        roundBox(p, b.x + 1, b.y + b.h + 4 - band, b.w - 2, band, radius, Color::rgba(0, 0, 0, 0.35f * alpha));
    }
    bevel(p, b, radius, face, alpha);
}

// The fight's big round action buttons: a ring with the action's mark.
void actionButton(const SpriteContext& ctx) {
    Painter& p = ctx.painter;
    const Box b = boxOf(ctx);
    const auto state = zb::CanvasRenderer::drawingButtonState().value_or(ButtonState::Normal);
    const float r = b.s() * 0.5f;
    // The test is case-sensitive. A name holding ATTACK gets the red face and the sword; every
    // other name under this painter gets blue and an upward arrow.
    const bool attack = ctx.sprite.find("ATTACK") != std::string::npos;
    Color face = attack ? Color::rgba(0.9f, 0.25f, 0.2f) : Color::rgba(0.25f, 0.6f, 0.95f);
    if (state == ButtonState::Pressed) face = shade(face, 0.75f);
    if (state == ButtonState::Highlighted) face = shade(face, 1.15f);
    const float a = ctx.color.a;
    // A thin crescent of shadow, a rim and the face: each pixel is filled about once.
    p.ring(b.cx(), b.cy() + 3, r, 4.0f, Color::rgba(0, 0, 0, 0.35f * a));
    p.ring(b.cx(), b.cy(), r, r * 0.12f, shade(face, 0.5f).withAlpha(a));
    {
        // The inner braces end Solid's life straight after the face. The gloss and the mark that
        // follow are translucent and still need blending. A fading button, below 0.999, is blended
        // throughout.
        const Solid solid(p, a >= 0.999f);
        // The extra half unit makes the face overlap the inner edge of the rim, so no hairline of
        // background shows between them.
        p.circle(b.cx(), b.cy(), r * 0.88f + 0.5f, face.withAlpha(a));
    }
    p.ellipse(b.cx(), b.cy() - r * 0.35f, r * 0.6f, r * 0.3f, Color::rgba(1, 1, 1, 0.2f * a));
    // The mark stays faint: the button's label is drawn over it.
    const Color mark = Color::rgba(1, 1, 1, 0.3f * a);
    if (attack) {
        sword(p, b.cx(), b.cy(), r * 0.55f, mark, Color::rgba(1, 0.85f, 0.3f, a));
    } else {
        const float s = r * 0.4f;
        // For r = 50, s is 20: the tip sits 22 above the centre and the base 4 below it. The stem
        // starts exactly at that base and ends 20 below the centre. The two shapes meet without
        // overlapping, because translucent white drawn twice would leave a brighter patch.
        p.triangle({b.cx(), b.cy() - s * 1.1f}, {b.cx() + s, b.cy() + s * 0.2f}, {b.cx() - s, b.cy() + s * 0.2f}, mark);
        p.rect(b.cx() - s * 0.35f, b.cy() + s * 0.2f, s * 0.7f, s * 0.8f, mark);
    }
}

void panel(const SpriteContext& ctx) {
    Painter& p = ctx.painter;
    const Box b = boxOf(ctx);
    const Color c = ctx.color;
    // The radius is 8 percent of the box measure, at most 18, so a measure of 200 gives 16 and 300
    // gives 18.
    const float radius = std::min(18.0f, b.s() * 0.08f);
    roundBox(p, b.x + 4, b.y + 8, b.w, b.h, radius, Color::rgba(0, 0, 0, 0.4f * c.a));
    roundBox(p, b.x, b.y, b.w, b.h, radius, mix(c, kRim, 0.6f).withAlpha(c.a));
    roundBox(p, b.x + 3, b.y + 3, b.w - 6, b.h - 6, radius - 2, shade(c, 0.7f).withAlpha(c.a));
    roundBox(p, b.x + 5, b.y + 5, b.w - 10, b.h - 10, radius - 3, c);
    // A lit band under the title.
    p.gradientRect(b.x + 5, b.y + 5 + radius, b.w - 10, std::min(70.0f, b.h * 0.2f), shade(c, 1.12f).withAlpha(c.a),
                   c);
    // The highlight is shortened by one radius at each end to stay clear of the rounded corners.
    p.rect(b.x + radius, b.y + 5, b.w - 2 * radius, 2, Color::rgba(1, 1, 1, 0.18f * c.a));
}

void toast(const SpriteContext& ctx) {
    Painter& p = ctx.painter;
    const Box b = boxOf(ctx);
    const Color c = ctx.color;
    // A radius of half the height gives fully round ends. The inner shape is 2 units smaller on
    // each side and its radius shrinks by the same 2, which keeps the border even.
    roundBox(p, b.x, b.y, b.w, b.h, b.h * 0.5f, mix(c, kRim, 0.5f).withAlpha(c.a));
    roundBox(p, b.x + 2, b.y + 2, b.w - 4, b.h - 4, b.h * 0.5f - 2, c);
}

void sliderBack(const SpriteContext& ctx) {
    const Box b = boxOf(ctx);
    // The groove takes 45 percent of the box height but at least 6, so a flat slider stays
    // visible. sliderFill repeats this formula, and the two have to change together.
    const float h = std::max(6.0f, b.h * 0.45f);
    roundBox(ctx.painter, b.x, b.cy() - h * 0.5f, b.w, h, h * 0.5f, shade(ctx.color, 0.5f));
    roundBox(ctx.painter, b.x + 2, b.cy() - h * 0.5f + 2, b.w - 4, h - 4, h * 0.5f - 2, ctx.color);
}

void sliderFill(const SpriteContext& ctx) {
    const Box b = boxOf(ctx);
    // The groove's height less its 2-unit edge above and below: a box 30 high has a 13.5 groove
    // and a 9.5 fill, which lies exactly inside it.
    const float h = std::max(6.0f, b.h * 0.45f) - 4.0f;
    // Stops before a nearly empty slider would draw a rounded stub.
    if (b.w < 1.0f) return;
    // Starting 2 units in and drawing 2 units less puts the right end on the edge of the box,
    // where the value is.
    roundBox(ctx.painter, b.x + 2, b.cy() - h * 0.5f, b.w - 2, h, h * 0.5f, ctx.color);
    roundBox(ctx.painter, b.x + 4, b.cy() - h * 0.5f + 1, b.w - 6, h * 0.35f, h * 0.2f,
                          Color::rgba(1, 1, 1, 0.35f * ctx.color.a));
}

void sliderHandle(const SpriteContext& ctx) {
    const Box b = boxOf(ctx);
    const float r = b.s() * 0.42f;
    Painter& p = ctx.painter;
    p.circle(b.cx(), b.cy() + 2, r, Color::rgba(0, 0, 0, 0.35f * ctx.color.a));
    p.circle(b.cx(), b.cy(), r, toned(ctx, Color::rgba(0.55f, 0.42f, 0.12f)));
    p.circle(b.cx(), b.cy(), r * 0.82f, toned(ctx, Color::rgba(1.0f, 0.93f, 0.7f)));
    p.circle(b.cx() - r * 0.25f, b.cy() - r * 0.25f, r * 0.25f, Color::rgba(1, 1, 1, 0.6f * ctx.color.a));
}

void input(const SpriteContext& ctx) {
    const Box b = boxOf(ctx);
    Painter& p = ctx.painter;
    // Only the tint's alpha is used. The field keeps its pale face whatever colour the image
    // carries, so a dark text colour goes on reading well.
    const float a = ctx.color.a;
    roundBox(p, b.x, b.y, b.w, b.h, 8, Color::rgba(0.3f, 0.33f, 0.5f, a));
    roundBox(p, b.x + 2, b.y + 2, b.w - 4, b.h - 4, 6, Color::rgba(0.93f, 0.94f, 0.97f, a));
    // A faint dark strip under the top edge makes the field look sunken.
    p.rect(b.x + 8, b.y + 3, b.w - 16, 3, Color::rgba(0, 0, 0, 0.08f * a));
}

// An item slot: the image colour is the slot's (empty, locked, or the item's rarity, set by the game).
void slot(const SpriteContext& ctx) {
    const Box b = boxOf(ctx);
    Painter& p = ctx.painter;
    Color c = ctx.color;
    // An untinted slot is a plain empty one, not a white tile.
    if (spread(c) < 0.04f && c.r > 0.95f) c = Color::rgba(0.2f, 0.22f, 0.34f, c.a);
    const float radius = b.s() * 0.12f;
    // The slot's alpha becomes a mix with the night colour instead of real transparency: a tint at
    // alpha 0.5 gives a tile halfway between the two. The min keeps an alpha above 1 from
    // overshooting the tint.
    const Color inner = mix(kNight, c.withAlpha(1.0f), std::min(1.0f, c.a));
    // Grids hold dozens of slots: a steady slot is three unblended fills, its sheen mixed in beforehand.
    const bool steady = ctx.color.a >= 0.999f;
    // Solid lives until the function ends and so covers all three fills. In the steady case each
    // of them must therefore be given an opaque colour.
    const Solid solid(p, steady);
    // The border of a fading slot never drops below 0.85 * 0.6 = 0.51 alpha, so even a nearly
    // transparent tint keeps a visible frame.
    roundBox(p, b.x, b.y, b.w, b.h, radius, Color::rgba(0.04f, 0.05f, 0.09f, steady ? 1.0f : 0.85f * std::max(c.a, 0.6f)));
    roundBox(p, b.x + 2, b.y + 2, b.w - 4, b.h - 4, radius - 1, inner);
    // The sheen covers the top 40 percent. Without blending, a white at alpha 0.06 could not tint
    // what lies below, so the steady case computes the lightened colour itself.
    roundBox(p, b.x + 2, b.y + 2, b.w - 4, (b.h - 4) * 0.4f, radius - 1,
             steady ? mix(inner, Color::white(), 0.06f) : Color::rgba(1, 1, 1, 0.06f));
}

void selected(const SpriteContext& ctx) {
    const Box b = boxOf(ctx);
    // Swings between 0.5 and 1.0, so the frame dims but never disappears; one pulse takes about
    // 1.26 units of time.
    const float pulse = 0.75f + 0.25f * static_cast<float>(std::sin(ctx.time * 5.0));
    const Color c = Color::rgba(1.0f, 0.85f, 0.3f, ctx.color.a * pulse);
    ctx.painter.rectOutline(b.x, b.y, b.w, b.h, c, std::max(2.0f, b.s() * 0.05f));
    const float k = b.s() * 0.22f;
    for (int i = 0; i < 4; ++i) {
        // The low bit of i picks left or right and i < 2 picks top or bottom, so 0 is the top left
        // corner and 3 the bottom right.
        const float x = i % 2 == 0 ? b.x : b.x + b.w - k;
        const float y = i < 2 ? b.y : b.y + b.h - k;
        ctx.painter.rectOutline(x, y, k, k, c.withAlpha(c.a * 0.8f), 3.0f);
    }
}

// A red badge mark: something new waits behind this button.
void dot(const SpriteContext& ctx) {
    const Box b = square(boxOf(ctx));
    const float r = b.s() * 0.5f;
    Painter& p = ctx.painter;
    p.circle(b.cx(), b.cy(), r, Color::rgba(1, 1, 1, ctx.color.a));
    // A tint that is already reddish, with r above 0.5 and g below 0.5, is used as given. Anything
    // else, plain white included, falls back to the badge's own red.
    p.circle(b.cx(), b.cy(), r * 0.8f, ctx.color.r > 0.5f && ctx.color.g < 0.5f ? ctx.color : toned(ctx, Color::rgba(0.9f, 0.1f, 0.12f)));
    p.circle(b.cx() - r * 0.25f, b.cy() - r * 0.3f, r * 0.22f, Color::rgba(1, 1, 1, 0.5f * ctx.color.a));
}

void pip(const SpriteContext& ctx) {
    const Box b = square(boxOf(ctx));
    // Unlike the dot, the pip shows the tint unchanged, so the caller's colour carries the
    // meaning.
    ctx.painter.circle(b.cx(), b.cy(), b.s() * 0.45f, ctx.color);
    ctx.painter.circle(b.cx() - b.s() * 0.1f, b.cy() - b.s() * 0.1f, b.s() * 0.15f,
                       Color::rgba(1, 1, 1, 0.4f * ctx.color.a));
}

void arrowDown(const SpriteContext& ctx) {
    const Box b = square(boxOf(ctx), 0.1f);
    // The same offset goes into every y below, so shaft and head move as one piece, up to 6
    // percent of the size each way.
    const float bob = static_cast<float>(std::sin(ctx.time * 6.0)) * b.s() * 0.06f;
    const Color c = toned(ctx, Color::rgba(1.0f, 0.85f, 0.25f));
    // The shaft ends at 0.45 of the size and the head begins at 0.42; this small overlap hides the
    // seam.
    ctx.painter.rect(b.cx() - b.s() * 0.15f, b.y + bob, b.s() * 0.3f, b.s() * 0.45f, c);
    ctx.painter.triangle({b.x, b.y + b.s() * 0.42f + bob}, {b.x + b.w, b.y + b.s() * 0.42f + bob},
                         {b.cx(), b.y + b.h + bob}, c);
}

// The skill library's turning wheel.
void wheel(const SpriteContext& ctx) {
    const Box b = square(boxOf(ctx));
    const float r = b.s() * 0.5f;
    Painter& p = ctx.painter;
    const float a = ctx.color.a;
    // Nothing in this painter reads ctx.time, so the wheel it draws stands still and any turning
    // has to be applied from outside.
    p.ring(b.cx(), b.cy(), r, r * 0.08f, Color::rgba(0.55f, 0.6f, 0.95f, 0.8f * a));
    p.ring(b.cx(), b.cy(), r * 0.72f, r * 0.03f, Color::rgba(0.55f, 0.6f, 0.95f, 0.45f * a));
    for (int i = 0; i < 12; ++i) {
        // Twelve marks, 30 degrees apart and converted to radians, fill the gap between the two
        // rings from 0.74 to 0.92 of the radius.
        const float ang = static_cast<float>(i) * 30.0f * 3.14159265f / 180.0f;
        p.line({b.cx() + std::cos(ang) * r * 0.74f, b.cy() + std::sin(ang) * r * 0.74f},
               {b.cx() + std::cos(ang) * r * 0.92f, b.cy() + std::sin(ang) * r * 0.92f}, 2.0f,
               Color::rgba(0.7f, 0.75f, 1.0f, 0.5f * a));
    }
    p.circle(b.cx(), b.cy(), r * 0.3f, Color::rgba(0.2f, 0.22f, 0.4f, 0.9f * a));
}

// An empty equipment slot shows the silhouette of what goes there.
void emptySlot(const SpriteContext& ctx) {
    const Box b = square(boxOf(ctx), 0.12f);
    // The text after the last slash names the kind of equipment. Without a slash, npos + 1 is 0
    // and the whole name is taken.
    const std::string kind = ctx.sprite.substr(ctx.sprite.rfind('/') + 1);
    const Color c = Color::rgba(0.5f, 0.55f, 0.75f, 0.35f * ctx.color.a);
    // Passing one colour for both parts flattens the drawing into a silhouette.
    equipment(ctx.painter, kind, b.cx(), b.cy(), b.s() * 0.45f, c, c);
}

void padFrame(const SpriteContext& ctx) {
    const Box b = boxOf(ctx);
    Painter& p = ctx.painter;
    const float a = ctx.color.a;
    roundBox(p, b.x, b.y, b.w, b.h, b.h * 0.5f, Color::rgba(0.05f, 0.06f, 0.1f, 0.35f * a));
    const float s = b.h * 0.16f;
    for (int dir : {-1, 1}) {
        // Each arrow sits 0.3 of the height in from its end of the pill, so the pair moves apart
        // as the pad gets wider.
        const float x = dir < 0 ? b.x + b.h * 0.3f : b.x + b.w - b.h * 0.3f;
        // Multiplying by dir mirrors the triangle, so both tips point outward. At a height of 100,
        // s is 16: the tip lies 16 beyond x and the back edge 9.6 behind it.
        p.triangle({x + dir * s, b.cy()}, {x - dir * s * 0.6f, b.cy() - s}, {x - dir * s * 0.6f, b.cy() + s},
                   Color::rgba(1, 1, 1, 0.55f * a));
    }
}

void padKnob(const SpriteContext& ctx) {
    const Box b = square(boxOf(ctx));
    const float r = b.s() * 0.5f;
    Painter& p = ctx.painter;
    const float a = ctx.color.a;
    // The discs are translucent and add up: at full alpha the rim covers 55 percent of what is
    // below and the middle about 75, which gives a soft raised look.
    p.circle(b.cx(), b.cy(), r, Color::rgba(0.85f, 0.88f, 1.0f, 0.55f * a));
    p.circle(b.cx(), b.cy(), r * 0.8f, Color::rgba(1, 1, 1, 0.45f * a));
    p.circle(b.cx() - r * 0.2f, b.cy() - r * 0.25f, r * 0.3f, Color::rgba(1, 1, 1, 0.4f * a));
}

// A pointing hand for the tutorials, nudging toward what it points at.
void hand(const SpriteContext& ctx) {
    const Box b = square(boxOf(ctx), 0.05f);
    // The movement is vertical only, because the finger points up; it reaches 5 percent of the
    // size each way.
    const float nudge = static_cast<float>(std::sin(ctx.time * 7.0)) * b.s() * 0.05f;
    const float s = b.s();
    const float x = b.x, y = b.y + nudge;
    Painter& p = ctx.painter;
    const Color skin = toned(ctx, Color::rgba(1.0f, 0.86f, 0.7f));
    const Color line = toned(ctx, Color::rgba(0.35f, 0.2f, 0.12f));
    // Each part is drawn as a dark shape and then a skin shape 0.02 smaller on the sides. The palm
    // comes after the finger and overlaps it from 0.42 to 0.62, which hides the finger's lower
    // end.
    roundBox(p, x + s * 0.36f, y, s * 0.2f, s * 0.62f, s * 0.1f, line);
    roundBox(p, x + s * 0.38f, y + s * 0.02f, s * 0.16f, s * 0.6f, s * 0.08f, skin);
    roundBox(p, x + s * 0.22f, y + s * 0.42f, s * 0.62f, s * 0.5f, s * 0.16f, line);
    roundBox(p, x + s * 0.24f, y + s * 0.44f, s * 0.58f, s * 0.46f, s * 0.15f, skin);
}

// Big digits for the round banner and hit numbers: "digit/round/7", "digit/red/3".
void digit(const SpriteContext& ctx) {
    const Box b = boxOf(ctx);
    // Whatever follows the last slash is printed as text, so "digit/red/3" prints 3 and a longer
    // tail prints in full.
    const std::string tail = ctx.sprite.substr(ctx.sprite.rfind('/') + 1);
    Color c = Color::rgba(1.0f, 0.85f, 0.25f);
    // The middle segment selects the colour. "round" matches none of these tests and keeps the
    // gold set above.
    if (ctx.sprite.find("/red/") != std::string::npos) c = Color::rgba(1.0f, 0.25f, 0.2f);
    if (ctx.sprite.find("/white/") != std::string::npos) c = Color::white();
    if (ctx.sprite.find("/green/") != std::string::npos) c = Color::rgba(0.4f, 1.0f, 0.4f);
    if (ctx.sprite.find("/blue/") != std::string::npos) c = Color::rgba(0.4f, 0.75f, 1.0f);
    // Text takes 85 percent of the box height, so a height of 60 gives size 51; the floor of 8
    // keeps tiny boxes legible.
    const int size = std::max(8, static_cast<int>(b.h * 0.85f));
    outlinedText(ctx.painter, tail, b.cx(), b.cy(), size, toned(ctx, c), ctx.color.a);
}

void resultStar(const SpriteContext& ctx) {
    const Box b = square(boxOf(ctx));
    const float r = b.s() * 0.5f;
    const bool lit = spread(ctx.color) > 0.1f;  // the lit star carries the gold tint, the empty one none
    const Color c = lit ? ctx.color : Color::rgba(0.2f, 0.22f, 0.32f, ctx.color.a);
    // A darker star, larger and slightly lower, goes first and remains visible as the edge of the
    // smaller one on top.
    star(ctx.painter, b.cx(), b.cy() + r * 0.06f, r, shade(c, 0.45f).withAlpha(c.a));
    star(ctx.painter, b.cx(), b.cy(), r * 0.86f, c);
    if (lit) star(ctx.painter, b.cx(), b.cy() - r * 0.12f, r * 0.45f, Color::rgba(1, 1, 1, 0.35f * c.a));
}

void winWing(const SpriteContext& ctx) {
    const Box b = boxOf(ctx);
    Painter& p = ctx.painter;
    const Color gold = toned(ctx, Color::rgba(1.0f, 0.8f, 0.3f));
    const Color light = toned(ctx, Color::rgba(1.0f, 0.95f, 0.75f));
    // Every horizontal offset is multiplied by side, so one set of numbers draws both wings.
    for (int side : {-1, 1}) {
        for (int i = 0; i < 4; ++i) {
            const float k = static_cast<float>(i);
            const float x0 = b.cx() + side * b.w * 0.1f;
            // The top feather reaches 0.48 of the width from the centre and each lower one 0.06
            // less, ending at 0.30. Their tips drop from 0.1 to 0.64 of the height.
            const float x1 = b.cx() + side * (b.w * (0.48f - k * 0.06f));
            const float y1 = b.y + b.h * (0.1f + k * 0.18f);
            p.triangle({x0, b.cy()}, {x1, y1}, {x1 - side * b.w * 0.08f, y1 + b.h * 0.2f}, i % 2 ? gold : light);
        }
    }
    p.circle(b.cx(), b.cy(), b.s() * 0.18f, gold);
    star(p, b.cx(), b.cy(), b.s() * 0.14f, light);
}

// The story and boss maps: their landscapes, level stones, paths, locks and markers.
void mapPiece(const SpriteContext& ctx) {
    const Box b = boxOf(ctx);
    Painter& p = ctx.painter;
    const std::string& id = ctx.sprite;
    const float a = ctx.color.a;
    // rfind with position 0 can match only at the start, so this is a prefix test. The pages
    // return early, and only the smaller pieces reach the code below.
    if (id.rfind("map/chapter", 0) == 0) {
        // Only the last character counts: a name ending in 2 gets the red dusk, any other chapter
        // the green valley.
        const bool second = id.back() == '2';
        const Color sky0 = second ? Color::rgba(0.22f, 0.1f, 0.2f, a) : Color::rgba(0.12f, 0.22f, 0.3f, a);
        const Color sky1 = second ? Color::rgba(0.5f, 0.2f, 0.15f, a) : Color::rgba(0.25f, 0.45f, 0.4f, a);
        p.gradientRect(b.x, b.y, b.w, b.h, sky0, sky1);
        const Color hill = second ? Color::rgba(0.28f, 0.12f, 0.1f, a) : Color::rgba(0.14f, 0.3f, 0.2f, a);
        for (int i = 0; i < 7; ++i) {
            // Dividing by 6 puts the first of the seven hills on the left edge and the last on the
            // right. They stand about 0.17 of the width apart and reach 0.14 to each side, so
            // neighbours merge into one ridge.
            const float cx = b.x + b.w * (static_cast<float>(i) / 6.0f);
            p.ellipse(cx, b.y + b.h * 0.95f, b.w * 0.14f, b.h * (0.25f + 0.08f * static_cast<float>(i % 3)), hill);
        }
        return;
    }
    if (id == "map/boss") {
        // The boss battles' page: a scorched red dusk with jagged peaks and a pale moon.
        p.gradientRect(b.x, b.y, b.w, b.h, Color::rgba(0.12f, 0.04f, 0.07f, a), Color::rgba(0.42f, 0.1f, 0.08f, a));
        p.circle(b.x + b.w * 0.92f, b.y + b.h * 0.1f, b.h * 0.07f, Color::rgba(1.0f, 0.85f, 0.7f, 0.35f * a));
        for (int i = 0; i < 9; ++i) {
            const float x = b.x + b.w * (static_cast<float>(i) / 8.0f);
            // The remainder runs 0, 2, 1 and repeats, placing the tips at 0.45, 0.69 and 0.57 of
            // the height from the top. The jagged line looks irregular yet is the same on every
            // frame.
            const float peak = b.h * (0.45f + 0.12f * static_cast<float>((i * 5) % 3));
            p.triangle({x - b.w * 0.1f, b.y + b.h}, {x + b.w * 0.1f, b.y + b.h}, {x, b.y + peak},
                       Color::rgba(0.16f, 0.05f, 0.06f, a));
        }
        p.rect(b.x, b.y + b.h * 0.92f, b.w, b.h * 0.08f, Color::rgba(0.55f, 0.15f, 0.05f, 0.5f * a));
        return;
    }
    // Stones, locks and rings must stay round in any box and use this square; lines and difficulty
    // buttons go on using the full box.
    const Box s = square(b);
    const float r = s.s() * 0.5f;
    if (id == "map/level") {
        // A level that cannot be played yet is a grey stone under its lock.
        const bool locked = zb::CanvasRenderer::drawingButtonState() == ButtonState::Disabled ||
                            (ctx.color.r < 0.6f && spread(ctx.color) < 0.04f);
        // Locked means either that the button being drawn is disabled or that the tint is a dim
        // grey, with r under 0.6. An untinted white stone therefore counts as open.
        const Color face = locked ? Color::rgba(0.35f, 0.37f, 0.45f, a) : Color::rgba(0.95f, 0.7f, 0.25f, a);
        p.circle(s.cx(), s.cy() + r * 0.1f, r * 0.95f, Color::rgba(0, 0, 0, 0.4f * a));
        p.circle(s.cx(), s.cy(), r * 0.95f, shade(face, 0.5f));
        p.circle(s.cx(), s.cy(), r * 0.8f, face);
        p.ellipse(s.cx(), s.cy() - r * 0.35f, r * 0.5f, r * 0.22f, Color::rgba(1, 1, 1, 0.25f * a));
        return;
    }
    if (id == "map/lock") {
        padlock(p, s.cx(), s.cy(), r * 0.8f, Color::rgba(0.75f, 0.78f, 0.85f, a), Color::rgba(0.55f, 0.58f, 0.66f, a));
        return;
    }
    if (id == "map/selected" || id == "map/cursor") {
        // The pulse runs from 0.7 to 1.0, so the ring shrinks inward and never grows past its
        // radius.
        const float pulse = 0.85f + 0.15f * static_cast<float>(std::sin(ctx.time * 5.0));
        p.ring(s.cx(), s.cy(), r * pulse, std::max(3.0f, r * 0.12f), Color::rgba(1, 0.95f, 0.5f, 0.9f * a));
        return;
    }
    if (id.rfind("map/line", 0) == 0) {
        const bool lit = id.find("light") != std::string::npos;
        const Color c = lit ? Color::rgba(1.0f, 0.85f, 0.4f, 0.9f * a) : Color::rgba(0.3f, 0.3f, 0.38f, 0.8f * a);
        // The longer side decides the direction, so the same sprite serves for level and upright
        // paths.
        const bool across = b.w >= b.h;
        // One dot for every 14 units: a path of 100 gets 7. The minimum of two keeps a short path
        // readable as a line.
        const int dots = std::max(2, static_cast<int>((across ? b.w : b.h) / 14.0f));
        for (int i = 0; i < dots; ++i) {
            // The half step centres each dot in its share of the path. With 7 dots the first lies
            // at about 0.07 and the last at 0.93, clear of the stones at both ends.
            const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(dots);
            p.circle(across ? b.x + b.w * t : b.cx(), across ? b.cy() : b.y + b.h * t, std::min(b.w, b.h) * 0.35f + 1.5f, c);
        }
        return;
    }
    if (id.rfind("map/difficulty", 0) == 0) {
        const bool on = id.find("-on") != std::string::npos;
        const Color face = on ? Color::rgba(1.0f, 0.75f, 0.25f, a) : Color::rgba(0.3f, 0.32f, 0.42f, a);
        bevel(p, b, std::min(b.h * 0.3f, 14.0f), face, a);
        return;
    }
    // Any other map name still shows, as a half-transparent box in its tint.
    roundBox(p, b.x, b.y, b.w, b.h, 6, ctx.color.withAlpha(0.5f * a));
}

// The boss battle's turn track: a bar with a marker per wave.
void mapTurn(const SpriteContext& ctx) {
    const Box b = boxOf(ctx);
    Painter& p = ctx.painter;
    const float a = ctx.color.a;
    // One painter serves both the track and its markers, so the exact name has to be tested before
    // the bar is drawn.
    if (ctx.sprite == "mapTurn/point") {
        const Box s = square(b);
        gem(p, s.cx(), s.cy(), s.s() * 0.45f, toned(ctx, Color::rgba(1.0f, 0.8f, 0.3f)));
        return;
    }
    // The bar is 12 units thick and centred, whatever the height of its box; only the width
    // follows the layout.
    roundBox(p, b.x, b.cy() - 6, b.w, 12, 6, Color::rgba(0, 0, 0, 0.5f * a));
    roundBox(p, b.x + 2, b.cy() - 4, b.w - 4, 8, 4, Color::rgba(0.45f, 0.5f, 0.75f, 0.7f * a));
}

void skillSlot(const SpriteContext& ctx) {
    const Box b = square(boxOf(ctx));
    const float r = b.s() * 0.5f;
    ctx.painter.circle(b.cx(), b.cy(), r, Color::rgba(0.05f, 0.06f, 0.1f, 0.85f * ctx.color.a));
    // Mostly the shared rim colour with 30 percent of the tint, so a coloured slot is only hinted
    // at in its ring.
    ctx.painter.ring(b.cx(), b.cy(), r, std::max(2.0f, r * 0.08f), mix(kRim, ctx.color, 0.3f).withAlpha(ctx.color.a));
}

// Canvas effects: the craft screen's glow and lightning.
void effect(const SpriteContext& ctx) {
    const Box b = boxOf(ctx);
    Painter& p = ctx.painter;
    const float a = ctx.color.a;
    const float t = static_cast<float>(ctx.time);
    if (ctx.sprite.find("lightning") != std::string::npos) {
        // Taking the absolute value keeps the brightness between 0.6 and 1.0 and doubles the
        // flicker rate of the plain sine.
        const float flick = 0.6f + 0.4f * std::fabs(std::sin(t * 11.0f));
        const Box s = square(b);
        bolt(p, s.cx(), s.cy(), s.s() * 0.45f, Color::rgba(0.6f, 0.85f, 1.0f, a * flick));
        return;
    }
    const Box s = square(b);
    // The discs overlap, so their weak alphas build a glow: 12 percent cover in the outermost band
    // and about 40 percent in the centre, where all four lie.
    for (int i = 4; i >= 1; --i) {
        const float k = static_cast<float>(i) / 4.0f;
        p.circle(s.cx(), s.cy(), s.s() * 0.5f * k, Color::rgba(0.55f, 0.75f, 1.0f, 0.12f * a));
    }
    for (int i = 0; i < 6; ++i) {
        // 1.047 radians is about 60 degrees, which spaces the six sparks evenly; a full turn takes
        // about 4.2 units of time.
        const float ang = t * 1.5f + static_cast<float>(i) * 1.047f;
        p.circle(s.cx() + std::cos(ang) * s.s() * 0.38f, s.cy() + std::sin(ang) * s.s() * 0.38f, s.s() * 0.04f,
                 Color::rgba(0.85f, 0.95f, 1.0f, 0.8f * a));
    }
}

}  // namespace

// Painters registered with a trailing slash read the rest of the sprite name to decide what to
// draw, so renaming such a sprite means changing the tests inside its painter too. The others draw
// the same thing for whatever name leads to them, except mapTurn, which looks for its point
// marker. This has to run before the first of these sprites is drawn.
void registerFrameArt() {
    ArtRegistry::addSprite("button", button);
    ArtRegistry::addSprite("button/", actionButton);
    ArtRegistry::addSprite("popup-panel", panel);
    ArtRegistry::addSprite("panel", panel);
    ArtRegistry::addSprite("toast-panel", toast);
    ArtRegistry::addSprite("slider_bg", sliderBack);
    ArtRegistry::addSprite("slider_fill", sliderFill);
    ArtRegistry::addSprite("slider_handle", sliderHandle);
    ArtRegistry::addSprite("input", input);
    ArtRegistry::addSprite("ui/slot", slot);
    ArtRegistry::addSprite("slot-selected", selected);
    ArtRegistry::addSprite("ui/selected", selected);
    ArtRegistry::addSprite("ui/dot", dot);
    ArtRegistry::addSprite("ui/pip", pip);
    ArtRegistry::addSprite("ui/arrowDown", arrowDown);
    ArtRegistry::addSprite("ui/wheel", wheel);
    ArtRegistry::addSprite("ui/empty/", emptySlot);
    ArtRegistry::addSprite("pad/frame", padFrame);
    ArtRegistry::addSprite("pad/knob", padKnob);
    ArtRegistry::addSprite("hint/hand", hand);
    ArtRegistry::addSprite("digit/", digit);
    ArtRegistry::addSprite("result/star", resultStar);
    ArtRegistry::addSprite("result/winWing", winWing);
    ArtRegistry::addSprite("map/", mapPiece);
    ArtRegistry::addSprite("mapTurn", mapTurn);
    ArtRegistry::addSprite("skill/slot", skillSlot);
    ArtRegistry::addSprite("fx/", effect);
}

}  // namespace spriteart
