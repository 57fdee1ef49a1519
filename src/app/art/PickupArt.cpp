/*
 * Paints the coins, rubies, scrolls and materials that lie in the world, and registers one painter
 * for each. The painters sit in an unnamed namespace, so registerPickupArt is the one way to reach
 * them from outside. Each takes its measures from frameOf and draws back to front. Ruby, scroll
 * and material float on bob, while the coin spins and goes through steadyPicture. Scroll and
 * material also read Image components of named child objects and pass those pictures to picture.
 */
#include <cstdio>

#include "app/art/WorldArt.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

using zb::Color;

namespace art {

namespace {

const zb::Image* childImage(const zb::ArtContext& ctx, const char* name) {
    const zb::GameObject* child = ctx.object.findChild(name);
    return child ? child->getComponent<zb::Image>() : nullptr;
}

// A picture the drop was given (the item a scroll makes, a material's icon), drawn with the
// interface's own painter for that id so the world and the bag show the same thing.
void picture(const zb::ArtContext& ctx, const zb::Image* img, SDL_FRect rect) {
    // An empty sprite draws nothing, so a scroll without an item keeps an empty frame.
    if (!img || img->sprite.empty()) return;
    // An id with no registered painter still shows, as a plain rounded box in the image's colour.
    if (const zb::SpriteArtFn* fn = zb::ArtRegistry::sprite(img->sprite)) {
        (*fn)(zb::SpriteContext{ctx.painter, img->sprite, rect, img->color * ctx.tint, ctx.time});
    } else {
        ctx.painter.roundRect(rect.x, rect.y, rect.w, rect.h, rect.w * 0.2f, img->color * ctx.tint);
    }
}

// Offset between -0.08 and 0.08 in frame units. The screen x shifts the phase, so drops 100 pixels
// apart are one radian out of step and don't bob as one.
float bob(const zb::ArtContext& ctx, float speed = 3.0f) {
    return 0.08f * std::sin(static_cast<float>(ctx.time) * speed + ctx.screen.x * 0.01f);
}

void paintCoin(const zb::ArtContext& in) {
    // Spinning: the face narrows to its edge and back, in sixteen steps of width so that a shower of
    // coins is a few kept pictures.
    const float turn = std::cos(static_cast<float>(in.time) * 7.0f + in.screen.x * 0.05f);
    // A turn of 0.5 gives step 8 and w 0.125. The floor of 0.15 rounds to step 2, so the coin
    // never thins to nothing, and fabs makes the back look like the front.
    const float r = 0.25f, step = std::round(std::max(0.15f, std::fabs(turn)) * 16.0f), w = step / 16.0f * r;
    zb::ArtContext ctx = in;
    ctx.screen = {std::round(in.screen.x), std::round(in.screen.y)};
    const Frame f = frameOf(ctx);
    const float half = f.px(r) + 3.0f;
    char id[64];
    // The key holds the whole step and the scales to three decimals, so coins equally turned and
    // equally large share one text.
    std::snprintf(id, sizeof id, "coin|%d|%.3f|%.3f", static_cast<int>(step), static_cast<double>(f.sx), static_cast<double>(f.sy * f.ppu));
    steadyPicture(ctx, id, -half, -half, half, half, [w, r](const zb::ArtContext& c) {
        const Frame at = frameOf(c);
        const Batch batch(c.painter);
        blob(c.painter, at, {0.0f, 0.0f}, w, r, lit(c, Color::rgba(0.75f, 0.5f, 0.05f), 0.0f));
        blob(c.painter, at, {0.0f, 0.0f}, w * 0.78f, r * 0.78f, lit(c, Color::rgba(1.0f, 0.82f, 0.2f), 0.0f));
        // The stripe shows from step 9 up; at step 8 w is exactly half of r and the face is too
        // narrow for it.
        if (w > r * 0.5f) {
            poly(c.painter, at, {{-w * 0.12f, -r * 0.45f}, {w * 0.12f, -r * 0.45f}, {w * 0.12f, r * 0.45f}, {-w * 0.12f, r * 0.45f}},
                 Color::rgba(0.85f, 0.6f, 0.1f));
        }
    });
}

void paintRuby(const zb::ArtContext& ctx) {
    const Frame f = frameOf(ctx);
    const Batch batch(ctx.painter);
    const float y = bob(ctx);
    poly(ctx.painter, f, {{-0.35f, 0.12f + y}, {-0.18f, 0.34f + y}, {0.18f, 0.34f + y}, {0.35f, 0.12f + y}, {0.0f, -0.38f + y}},
         lit(ctx, Color::rgba(0.75f, 0.04f, 0.15f), 0.0f));
    poly(ctx.painter, f, {{-0.18f, 0.34f + y}, {0.18f, 0.34f + y}, {0.1f, 0.14f + y}, {-0.1f, 0.14f + y}},
         lit(ctx, Color::rgba(1.0f, 0.45f, 0.55f), 0.0f));
    poly(ctx.painter, f, {{-0.1f, 0.14f + y}, {0.1f, 0.14f + y}, {0.0f, -0.3f + y}}, Color::rgba(1.0f, 0.2f, 0.35f));
}

void paintScroll(const zb::ArtContext& ctx) {
    const Frame f = frameOf(ctx);
    const float y = bob(ctx, 2.5f);
    const zb::Image* frame = childImage(ctx, "Frame");
    const Color rarity = frame ? frame->color : Color::rgba(0.9f, 0.9f, 0.9f);
    // A rolled parchment with the rarity's ribbon and, in front, what the scroll makes.
    const zb::PointF a = f.at(-0.42f, 0.32f + y), b = f.at(0.42f, -0.32f + y);
    // Min and fabs keep the left edge and width right even if the frame puts a to the right of b,
    // as a mirrored one would.
    const float x0 = std::min(a.x, b.x), w = std::fabs(b.x - a.x), h = b.y - a.y;
    ctx.painter.roundRect(x0, a.y, w, h, h * 0.15f, lit(ctx, Color::rgba(0.93f, 0.85f, 0.65f), 0.0f));
    ctx.painter.rect(x0 - h * 0.06f, a.y - h * 0.05f, h * 0.14f, h * 1.1f, Color::rgba(0.7f, 0.55f, 0.35f));
    ctx.painter.rect(x0 + w - h * 0.08f, a.y - h * 0.05f, h * 0.14f, h * 1.1f, Color::rgba(0.7f, 0.55f, 0.35f));
    ctx.painter.rectOutline(x0 + w * 0.25f, a.y + h * 0.1f, w * 0.5f, h * 0.8f, rarity, std::max(2.0f, h * 0.06f));
    picture(ctx, childImage(ctx, "Item"), {x0 + w * 0.29f, a.y + h * 0.14f, w * 0.42f, h * 0.72f});
}

void paintMaterial(const zb::ArtContext& ctx) {
    const Frame f = frameOf(ctx);
    const float y = bob(ctx, 2.8f);
    const zb::PointF c = f.at(0.0f, y);
    const float s = f.px(0.8f);
    const zb::Image* icon = childImage(ctx, "Icon");
    // The sprite is tested here as well because picture would draw nothing for an empty one,
    // leaving the drop invisible instead of an ore lump.
    if (icon && !icon->sprite.empty()) {
        picture(ctx, icon, {c.x - s * 0.5f, c.y - s * 0.5f, s, s});
    } else {
        // No picture yet: a faceted ore lump.
        poly(ctx.painter, f, {{-0.3f, y - 0.15f}, {-0.15f, y + 0.25f}, {0.2f, y + 0.3f}, {0.32f, y - 0.05f}, {0.05f, y - 0.3f}},
             lit(ctx, Color::rgba(0.5f, 0.7f, 0.85f), 0.0f));
    }
}

}  // namespace

void registerPickupArt() {
    zb::ArtRegistry::addWorld("coin", paintCoin);
    zb::ArtRegistry::addWorld("ruby", paintRuby);
    zb::ArtRegistry::addWorld("scroll", paintScroll);
    zb::ArtRegistry::addWorld("material", paintMaterial);
}

}  // namespace art
