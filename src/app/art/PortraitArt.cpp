// Hero portraits for the menus (a bust in the hero's colours) and the fight's avatars.
#include <cmath>

#include "app/art/HeroPalette.h"
#include "app/art/SpriteArt.h"
#include "data/GameSave.h"

using zb::ArtRegistry;
using zb::Color;
using zb::Painter;
using zb::SpriteContext;

namespace spriteart {

namespace {

// A bust in a hero's fight colours: the same jacket, trim, hair and headgear as the sprite in a level.
struct Bust {
    const art::HeroPalette& c;
    bool heavy;  // the brawler's bulk against the princess's slim line
};

const Bust kBrakkon{art::kBrakkonPalette, true};
const Bust kPrincess{art::kPrincessPalette, false};

void bust(const SpriteContext& ctx, const Bust& look, bool framed) {
    Painter& p = ctx.painter;
    const art::HeroPalette& pal = look.c;
    const Box b = framed ? square(boxOf(ctx)) : boxOf(ctx);
    const float a = ctx.color.a;
    const auto c = [&](Color col) { return toned(ctx, col); };
    const float u = std::min(b.w, b.h * 0.8f);  // one unit of the figure
    const float cx = b.cx();
    const float breathe = static_cast<float>(std::sin(ctx.time * 2.0)) * u * 0.008f;
    if (framed) {
        p.ring(b.cx(), b.cy(), b.s() * 0.5f, b.s() * 0.06f, c(shade(pal.trim, 0.5f)));
    }
    // The figure itself is opaque: drawn unblended, it fills several times faster.
    const Solid solid(p, a >= 0.999f);
    if (framed) p.circle(b.cx(), b.cy(), b.s() * 0.45f, c(Color::rgba(0.12f, 0.13f, 0.22f)));
    const float top = framed ? b.y + b.h * 0.18f : b.y + b.h * 0.12f;
    const float headR = u * (look.heavy ? 0.17f : 0.15f) * (framed ? 1.3f : 1.0f);
    const float headY = top + headR + breathe;
    const float shoulderY = headY + headR * 1.25f;
    const float shoulderW = u * (look.heavy ? 0.46f : 0.32f) * (framed ? 1.25f : 1.0f);
    const float bottom = framed ? b.y + b.h * 0.92f : b.y + b.h;
    const float waist = shoulderW * (look.heavy ? 0.7f : 0.5f);
    const float beltY = bottom - (bottom - shoulderY) * 0.32f;
    if (!look.heavy) {
        // Her cape, gold as in a level, falls behind the shoulders.
        p.polygon({{cx - shoulderW * 0.7f, shoulderY}, {cx + shoulderW * 0.7f, shoulderY}, {cx + shoulderW * 1.05f, bottom},
                   {cx - shoulderW * 1.05f, bottom}},
                  c(shade(pal.trim, 0.7f)));
    }
    // Body: the jacket to the belt, the trousers below it.
    p.polygon({{cx - shoulderW * 0.8f, shoulderY}, {cx + shoulderW * 0.8f, shoulderY}, {cx + waist, bottom},
               {cx - waist, bottom}},
              c(pal.jacket));
    const float beltW = waist + (shoulderW * 0.8f - waist) * 0.32f;
    p.polygon({{cx - beltW, beltY}, {cx + beltW, beltY}, {cx + waist, bottom}, {cx - waist, bottom}}, c(pal.trousers));
    // Brakkon's jacket hangs open on his chest; her gown has a lighter panel.
    p.polygon({{cx - shoulderW * 0.45f, shoulderY}, {cx + shoulderW * 0.45f, shoulderY}, {cx, shoulderY + headR * 1.4f}},
              c(look.heavy ? shade(pal.skin, 0.92f) : shade(pal.jacket, 1.25f)));
    p.rect(cx - beltW, beltY, beltW * 2.0f, headR * 0.3f, c(pal.trim));
    // Arms: sleeves of the jacket, bare forearms; the brawler's gloved fists are raised, the
    // princess holds her blade.
    for (int side : {-1, 1}) {
        const float sx = static_cast<float>(side);
        const zb::PointF shoulder{cx + sx * shoulderW * 0.82f, shoulderY + headR * 0.3f};
        const zb::PointF elbow{cx + sx * shoulderW * 1.05f, shoulderY + headR * 1.9f};
        const zb::PointF hand{cx + sx * shoulderW * (look.heavy ? 0.55f : 0.75f), shoulderY + headR * (look.heavy ? 1.0f : 2.6f)};
        const float arm = headR * (look.heavy ? 0.62f : 0.36f);
        p.line(shoulder, elbow, arm, c(pal.jacket));
        p.circle(elbow.x, elbow.y, arm * 0.5f, c(pal.jacket));
        p.line(elbow, hand, arm * 0.9f, c(pal.skin));
        if (look.heavy) {
            p.circle(hand.x, hand.y, arm * 0.85f, c(pal.trim));  // gloved fists
            p.circle(hand.x - sx * arm * 0.2f, hand.y - arm * 0.25f, arm * 0.3f, c(shade(pal.trim, 1.3f)));
        } else {
            p.circle(hand.x, hand.y, arm * 0.6f, c(pal.skin));
        }
        p.ellipse(shoulder.x, shoulder.y - headR * 0.1f, headR * (look.heavy ? 0.8f : 0.5f), headR * (look.heavy ? 0.55f : 0.35f),
                  c(pal.trim));
        p.ellipse(shoulder.x, shoulder.y - headR * 0.25f, headR * (look.heavy ? 0.5f : 0.3f), headR * 0.2f,
                  c(shade(pal.trim, 1.25f)));
    }
    if (!look.heavy) {
        // Her blade, held upright at her right hand.
        const float hx = cx + shoulderW * 0.75f, hy = shoulderY + headR * 2.6f;
        p.line({hx, hy + headR * 0.4f}, {hx, hy - headR * 3.2f}, headR * 0.16f, c(Color::rgba(0.85f, 0.85f, 0.95f)));
        p.rect(hx - headR * 0.4f, hy - headR * 0.1f, headR * 0.8f, headR * 0.14f, c(pal.hair));
    }
    // Neck and head.
    p.rect(cx - headR * 0.35f, headY + headR * 0.6f, headR * 0.7f, headR * 0.7f, c(shade(pal.skin, 0.85f)));
    if (!look.heavy) p.ellipse(cx, headY + headR * 0.3f, headR * 1.25f, headR * 1.45f, c(pal.hair));
    p.ellipse(cx, headY, headR * 0.92f, headR, c(pal.skin));
    if (look.heavy) {
        p.ellipse(cx, headY - headR * 0.6f, headR * 0.95f, headR * 0.48f, c(pal.hair));
        p.rect(cx - headR * 0.6f, headY + headR * 0.35f, headR * 1.2f, headR * 0.5f, c(pal.hair));  // beard
        // The headband round his brow, its ends flying at the side.
        p.rect(cx - headR * 0.95f, headY - headR * 0.55f, headR * 1.9f, headR * 0.26f, c(pal.trim));
        p.triangle({cx + headR * 0.85f, headY - headR * 0.5f}, {cx + headR * 1.7f, headY - headR * 0.15f},
                   {cx + headR * 1.5f, headY + headR * 0.05f}, c(pal.trim));
        p.triangle({cx + headR * 0.85f, headY - headR * 0.4f}, {cx + headR * 1.35f, headY + headR * 0.35f},
                   {cx + headR * 1.1f, headY + headR * 0.4f}, c(shade(pal.trim, 0.8f)));
    } else {
        p.ellipse(cx, headY - headR * 0.6f, headR * 0.95f, headR * 0.45f, c(pal.hair));
        // Her golden crown: a band and three points.
        const float cy = headY - headR * 0.95f;
        p.rect(cx - headR * 0.55f, cy - headR * 0.12f, headR * 1.1f, headR * 0.22f, c(pal.trim));
        for (float k : {-0.45f, 0.0f, 0.45f}) {
            p.triangle({cx + headR * (k - 0.16f), cy - headR * 0.1f}, {cx + headR * k, cy - headR * (k == 0.0f ? 0.65f : 0.5f)},
                       {cx + headR * (k + 0.16f), cy - headR * 0.1f}, c(pal.trim));
        }
    }
    for (int side : {-1, 1}) {
        p.ellipse(cx + static_cast<float>(side) * headR * 0.38f, headY - headR * 0.05f, headR * 0.16f, headR * 0.12f,
                  c(pal.eyes));
    }
    p.rect(cx - headR * 0.62f, headY - headR * 0.28f, headR * 0.45f, headR * 0.08f, c(shade(pal.hair, 0.8f)));
    p.rect(cx + headR * 0.17f, headY - headR * 0.28f, headR * 0.45f, headR * 0.08f, c(shade(pal.hair, 0.8f)));
}

void brakkon(const SpriteContext& ctx) { bust(ctx, kBrakkon, false); }
void princess(const SpriteContext& ctx) { bust(ctx, kPrincess, false); }

// The fight's avatar is the hero in play; a boss's avatar ("avatar/Grubber") is a horned head.
void avatar(const SpriteContext& ctx) {
    const std::string who = ctx.sprite.substr(ctx.sprite.find('/') + 1);
    if (who == "hero") {
        bust(ctx, GameSave::numHero == 1 ? kPrincess : kBrakkon, true);
        return;
    }
    if (who == "brakkon" || who == "Brakkon") return bust(ctx, kBrakkon, true);
    if (who == "princess" || who == "PrincessDark") return bust(ctx, kPrincess, true);
    const Box b = square(boxOf(ctx));
    Painter& p = ctx.painter;
    std::size_t h = 0;
    for (char ch : who) h = h * 31 + static_cast<unsigned char>(ch);
    const Color skin = toned(ctx, Color::rgba(0.35f + 0.1f * static_cast<float>(h % 5), 0.3f + 0.08f * static_cast<float>(h % 3),
                                              0.25f + 0.1f * static_cast<float>((h / 7) % 4)));
    const float r = b.s() * 0.5f;
    p.circle(b.cx(), b.cy(), r, toned(ctx, Color::rgba(0.45f, 0.08f, 0.12f)));
    p.circle(b.cx(), b.cy(), r * 0.88f, toned(ctx, Color::rgba(0.15f, 0.08f, 0.1f)));
    p.ellipse(b.cx(), b.cy() + r * 0.1f, r * 0.55f, r * 0.6f, skin);
    for (int side : {-1, 1}) {
        p.triangle({b.cx() + static_cast<float>(side) * r * 0.3f, b.cy() - r * 0.3f},
                   {b.cx() + static_cast<float>(side) * r * 0.7f, b.cy() - r * 0.8f},
                   {b.cx() + static_cast<float>(side) * r * 0.5f, b.cy() - r * 0.15f}, toned(ctx, Color::rgba(0.95f, 0.9f, 0.8f)));
        p.ellipse(b.cx() + static_cast<float>(side) * r * 0.22f, b.cy(), r * 0.12f, r * 0.08f, toned(ctx, Color::rgba(1, 0.3f, 0.2f)));
    }
    p.rect(b.cx() - r * 0.25f, b.cy() + r * 0.35f, r * 0.5f, r * 0.08f, toned(ctx, Color::rgba(0.1f, 0.05f, 0.05f)));
}

}  // namespace

void registerPortraitArt() {
    ArtRegistry::addSprite("hero/brakkon", brakkon);
    ArtRegistry::addSprite("hero/princess", princess);
    ArtRegistry::addSprite("avatar/", avatar);
}

}  // namespace spriteart
