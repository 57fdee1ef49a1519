#include <string>

#include "app/art/WorldArt.h"
#include "data/GameSave.h"
#include "enemies/EnemyHpBar.h"
#include "hero/Set_number_show.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

using zb::Color;
using zb::PointF;

namespace art {

namespace {

float age(const zb::ArtContext& ctx) { return static_cast<float>(ctx.shownTime); }
bool has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// A cheap repeatable scatter: the same effect at the same age draws the same sparks.
float hash01(int i) {
    const unsigned h = static_cast<unsigned>(i) * 2654435761u;
    return static_cast<float>((h >> 8) & 0xffffu) / 65535.0f;
}

void burst(zb::Painter& p, PointF c, float radius, int rays, float thick, Color col, float spin = 0.0f) {
    for (int i = 0; i < rays; ++i) {
        const float a = spin + 2.0f * kPi * static_cast<float>(i) / static_cast<float>(rays);
        const float r0 = radius * 0.35f, r1 = radius * (0.8f + 0.4f * hash01(i));
        p.line({c.x + std::cos(a) * r0, c.y + std::sin(a) * r0}, {c.x + std::cos(a) * r1, c.y + std::sin(a) * r1}, thick,
               col);
    }
}

// The box an effect strikes in, from its hit box child, in the effect's units.
struct Area {
    float x = 1.0f, y = 1.0f, w = 2.0f, h = 1.5f;
};
Area areaOf(const zb::ArtContext& ctx) {
    Area a;
    const zb::GameObject* box = ctx.object.findChild("Box");
    if (const auto* c = box ? box->getComponent<zb::Collider2D>() : nullptr) a = {c->offset.x, c->offset.y, c->size.x, c->size.y};
    return a;
}

Color heroColor(const std::string& art, float alpha) {
    return has(art, "Princess") ? Color::rgba(0.8f, 0.35f, 1.0f, alpha) : Color::rgba(1.0f, 0.55f, 0.12f, alpha);
}

// The four skills of a hero, across their hit boxes, in the hero's colour.
void paintSkill(const zb::ArtContext& ctx) {
    const Frame f = frameOf(ctx);
    const Area a = areaOf(ctx);
    const float p = ctx.animDuration > 0.0f ? phase(ctx) : clamp01(age(ctx) / 1.2f);
    const float fade = 1.0f - smooth((p - 0.75f) / 0.25f);
    const Color main = heroColor(ctx.art, 0.8f * fade), core = Color::rgba(1.0f, 0.95f, 0.8f, 0.9f * fade);
    zb::Painter& pt = ctx.painter;
    if (has(ctx.art, "fakeMutilAtt")) {
        // A flurry: bursts popping over the box, a new one every few hundredths of a second.
        const int shown = static_cast<int>(p * 14.0f);
        for (int i = std::max(0, shown - 5); i <= shown; ++i) {
            const PointF c = f.at(a.x + (hash01(i) - 0.5f) * a.w, a.y + (hash01(i + 77) - 0.5f) * a.h);
            burst(pt, c, f.px(0.35f + 0.2f * hash01(i + 5)), 6, f.px(0.06f), main, hash01(i + 9) * 3.0f);
            pt.circle(c.x, c.y, f.px(0.12f), core, 10);
        }
    } else if (has(ctx.art, "fakeSkill3")) {
        // A crescent thrown forward.
        const float reach = a.x + a.w * 0.5f * (0.3f + p);
        for (int i = 0; i < 3; ++i) {
            const float r = 0.5f + 0.25f * static_cast<float>(i);
            limb(pt, f, {reach - r * 0.6f, a.y + r}, {reach, a.y}, 0.12f - 0.03f * static_cast<float>(i), main);
            limb(pt, f, {reach, a.y}, {reach - r * 0.6f, a.y - r}, 0.12f - 0.03f * static_cast<float>(i), main);
        }
    } else if (has(ctx.art, "fakeKoruna")) {
        // A wave rolling out along the box, its front bright.
        const float grow = smooth(p / 0.6f);
        const float x0 = a.x - a.w * 0.5f * grow, x1 = a.x + a.w * 0.5f * grow;
        const PointF tl = f.at(x0, a.y + a.h * 0.5f), br = f.at(x1, a.y - a.h * 0.5f);
        const float left = std::min(tl.x, br.x), w = std::fabs(br.x - tl.x);
        pt.gradientRect(left, tl.y, w, (br.y - tl.y) * 0.5f, main.withAlpha(0.15f * fade), main);
        pt.gradientRect(left, tl.y + (br.y - tl.y) * 0.5f, w, (br.y - tl.y) * 0.5f, main, main.withAlpha(0.15f * fade));
        pt.rect(left, tl.y + (br.y - tl.y) * 0.4f, w, (br.y - tl.y) * 0.2f, core);
        // Knots of energy riding out along it both ways.
        for (int i = 0; i < 6; ++i) {
            const float u = std::fmod(p * 2.5f + static_cast<float>(i) / 6.0f, 1.0f);
            const float side = i % 2 == 0 ? 1.0f : -1.0f;
            const PointF k = f.at(a.x + side * u * a.w * 0.5f * grow, a.y);
            pt.circle(k.x, k.y, f.px(a.h * 0.35f) * (1.0f - 0.5f * u), core.withAlpha(core.a * (1.0f - u)), 16);
        }
    } else {
        // The ultimate: rings racing out over the whole field and a flash on the ground.
        for (int i = 0; i < 3; ++i) {
            const float q = std::fmod(p * 2.0f + static_cast<float>(i) / 3.0f, 1.0f);
            const PointF c = f.at(0.0f, 0.2f);
            pt.ring(c.x, c.y, f.px(0.5f + q * a.w * 0.3f), f.px(0.15f), main.withAlpha(main.a * (1.0f - q)), 48);
        }
        const PointF g = f.at(0.0f, 0.0f);
        pt.ellipse(g.x, g.y, f.px(a.w * 0.5f * smooth(p * 2.0f)), f.px(0.35f), main.withAlpha(0.35f * fade));
        burst(pt, f.at(0.0f, 1.2f), f.px(1.8f), 12, f.px(0.08f), core, p * 4.0f);
    }
}

// Brakkon's thrown blast (its box flies; the drawing rides on it).
void paintShot(const zb::ArtContext& ctx) {
    const Frame f = frameOf(ctx);
    const auto* box = ctx.object.getComponent<zb::Collider2D>();
    const PointF c = box ? f.at(box->offset.x, box->offset.y) : f.at(0.0f, 1.2f);
    const float r = f.px(0.45f), wob = 1.0f + 0.1f * std::sin(static_cast<float>(ctx.time) * 30.0f);
    const bool vrask = has(ctx.art, "Vrask");
    const Color outer = vrask ? Color::rgba(0.2f, 0.9f, 1.0f, 0.45f) : heroColor(ctx.art, 0.45f);
    // A tail behind the way it flies.
    const float back = ctx.scaleX >= 0 ? -1.0f : 1.0f;
    for (int i = 1; i <= 3; ++i) {
        ctx.painter.circle(c.x + back * r * 0.6f * static_cast<float>(i), c.y, r * (0.8f - 0.18f * static_cast<float>(i)),
                           outer.withAlpha(0.3f / static_cast<float>(i)), 16);
    }
    ctx.painter.circle(c.x, c.y, r * wob, outer, 24);
    ctx.painter.circle(c.x, c.y, r * 0.55f, Color::rgba(1, 1, 0.9f, 0.9f), 16);
}

void paintImpactBurst(const zb::ArtContext& ctx, Color col, float size) {
    const Frame f = frameOf(ctx);
    const float t = clamp01(age(ctx) / 0.35f);
    const PointF c = f.at(0.0f, 0.0f);
    ctx.painter.ring(c.x, c.y, f.px(size * (0.3f + t)), f.px(0.08f), col.withAlpha(col.a * (1.0f - t)), 28);
    burst(ctx.painter, c, f.px(size * (0.4f + 0.9f * t)), 8, f.px(0.07f), col.withAlpha(col.a * (1.0f - t)));
}

void paintHitSpark(const zb::ArtContext& ctx) {
    const Frame f = frameOf(ctx);
    const float t = clamp01(age(ctx) / 0.25f);
    const PointF c = f.at(0.0f, 0.0f);
    ctx.painter.circle(c.x, c.y, f.px(0.35f * (1.0f - t) + 0.05f), Color::rgba(1, 1, 0.85f, 0.9f * (1.0f - t)), 16);
    burst(ctx.painter, c, f.px(0.4f + 0.6f * t), 7, f.px(0.08f), Color::rgba(1.0f, 0.8f, 0.25f, 1.0f - t), 0.4f);
}

// An enemy's swing trail in front of it; the effect hangs under the actor's root, so the side comes
// from the drawing beside it.
void paintEnemySwing(const zb::ArtContext& ctx) {
    Frame f = frameOf(ctx);
    if (const zb::Transform* root = ctx.object.transform().parent()) {
        if (const zb::GameObject* visual = root->gameObject().findChild("Visual")) {
            f.sx = visual->transform().lossyScale().x < 0.0f ? 1.0f : -1.0f;
        }
    }
    // A crescent swept from overhead down through the front, its leading edge brightest.
    const float t = clamp01(age(ctx) / 0.3f);
    const float fade = 1.0f - t;
    const float sweep = 0.4f + 0.6f * smooth(t * 2.0f);
    constexpr int kSteps = 10;
    for (int i = 0; i < kSteps; ++i) {
        const float u0 = static_cast<float>(i) / kSteps, u1 = static_cast<float>(i + 1) / kSteps;
        const float a0 = 1.6f - 2.4f * sweep * u0, a1 = 1.6f - 2.4f * sweep * u1;
        const float w0 = 0.08f + 0.22f * u0, w1 = 0.08f + 0.22f * u1;
        const auto at = [](float a, float r) { return zb::PointF{0.3f + std::cos(a) * r, 1.1f + std::sin(a) * r}; };
        poly(ctx.painter, f, {at(a0, 1.0f), at(a1, 1.0f), at(a1, 1.0f - w1), at(a0, 1.0f - w0)},
             Color::rgba(1.0f, 0.95f, 0.85f, (0.25f + 0.6f * u1) * fade));
    }
}

// A transformation aura: flames licking up around the hero's body, in the colour of the hero who
// transforms (the princess's own aura is hers alone).
void paintAura(const zb::ArtContext& ctx) {
    const Frame f = frameOf(ctx);
    const bool princess = GameSave::numHero == 1;
    if (has(ctx.art, "princess") && !princess) return;
    const bool second = has(ctx.art, "Aura2");
    const Color col = princess ? Color::rgba(0.75f, 0.3f, 1.0f, 0.35f)
                               : (second ? Color::rgba(1.0f, 0.9f, 0.3f, 0.3f) : Color::rgba(1.0f, 0.4f, 0.1f, 0.35f));
    const auto t = static_cast<float>(ctx.time);
    blob(ctx.painter, f, {0.0f, 1.0f}, 0.85f, 1.25f, col.withAlpha(col.a * 0.6f));
    for (int i = 0; i < 7; ++i) {
        const float x = -0.7f + 0.23f * static_cast<float>(i);
        const float h = 1.6f + 0.6f * std::sin(t * 9.0f + static_cast<float>(i) * 1.7f);
        poly(ctx.painter, f, {{x - 0.18f, 0.1f}, {x + 0.18f, 0.1f}, {x + 0.05f * std::sin(t * 7.0f + static_cast<float>(i)), h}},
             col);
    }
}

void paintHeroDie(const zb::ArtContext& ctx) {
    const Frame f = frameOf(ctx);
    const float t = clamp01(age(ctx) / 1.5f);
    for (int i = 0; i < 6; ++i) {
        const float x = (hash01(i) - 0.5f) * 1.6f, y = 0.3f + t * (1.0f + hash01(i + 3) * 1.5f);
        blob(ctx.painter, f, {x, y}, 0.3f + 0.3f * t, 0.3f + 0.3f * t, Color::rgba(0.25f, 0.22f, 0.28f, 0.5f * (1.0f - t)));
    }
}

// The red edge of the screen when the hero is hurt: it belongs to the whole view, not to a spot.
void paintScreenHit(const zb::ArtContext& ctx) {
    const float a = 0.45f * clamp01(1.0f - age(ctx) / 0.3f);
    if (a <= 0.0f) return;
    const Color red = Color::rgba(0.9f, 0.0f, 0.0f, a), none = Color::rgba(0.9f, 0.0f, 0.0f, 0.0f);
    ctx.painter.gradientRect(0, 0, 1280, 90, red, none);
    ctx.painter.gradientRect(0, 630, 1280, 90, none, red);
    for (int i = 0; i < 6; ++i) {
        const float w = 16.0f, alpha = a * (1.0f - static_cast<float>(i) / 6.0f);
        ctx.painter.rect(static_cast<float>(i) * w, 0, w, 720, red.withAlpha(alpha));
        ctx.painter.rect(1280.0f - static_cast<float>(i + 1) * w, 0, w, 720, red.withAlpha(alpha));
    }
}

void paintPetGlow(const zb::ArtContext& ctx) {
    const Frame f = frameOf(ctx);
    const float pulse = 0.8f + 0.2f * std::sin(static_cast<float>(ctx.time) * 10.0f);
    blob(ctx.painter, f, {0.0f, 0.0f}, 0.9f * pulse, 0.9f * pulse, Color::rgba(0.4f, 1.0f, 0.7f, 0.25f));
}

// The pet's sweep: a curtain of light from it to the ground.
void paintPetBeam(const zb::ArtContext& ctx) {
    const Frame f = frameOf(ctx);
    const auto t = static_cast<float>(ctx.time);
    const PointF top = f.at(0.0f, -0.2f);
    const PointF ground = f.at(0.0f, -1.1f);
    const float w = f.px(0.9f + 0.1f * std::sin(t * 25.0f));
    ctx.painter.gradientRect(top.x - w * 0.5f, top.y, w, ground.y - top.y, Color::rgba(0.4f, 1.0f, 0.7f, 0.25f),
                             Color::rgba(0.4f, 1.0f, 0.7f, 0.6f));
    ctx.painter.rect(top.x - w * 0.15f, top.y, w * 0.3f, ground.y - top.y, Color::rgba(0.9f, 1.0f, 0.95f, 0.85f));
    ctx.painter.ellipse(ground.x, ground.y, w, w * 0.25f, Color::rgba(0.6f, 1.0f, 0.8f, 0.7f));
}

void paintSparkle(const zb::ArtContext& ctx) {
    const Frame f = frameOf(ctx);
    const float t = clamp01(age(ctx) / 0.4f);
    const PointF c = f.at(0.0f, 0.1f);
    const float r = f.px(0.5f * (0.4f + t)), a = 1.0f - t;
    ctx.painter.line({c.x - r, c.y}, {c.x + r, c.y}, f.px(0.06f), Color::rgba(1, 0.95f, 0.6f, a));
    ctx.painter.line({c.x, c.y - r}, {c.x, c.y + r}, f.px(0.06f), Color::rgba(1, 0.95f, 0.6f, a));
    ctx.painter.circle(c.x, c.y, f.px(0.1f), Color::rgba(1, 1, 1, a), 10);
}

// The light a lying drop gives off, so a pickup is seen across the arena.
void paintGlow(const zb::ArtContext& ctx) {
    const Frame f = frameOf(ctx);
    const float pulse = 0.85f + 0.15f * std::sin(static_cast<float>(ctx.time) * 4.0f + ctx.screen.x * 0.02f);
    Color col = Color::rgba(1.0f, 0.9f, 0.5f, 0.3f);
    if (has(ctx.art, "ruby")) col = Color::rgba(1.0f, 0.2f, 0.3f, 0.3f);
    if (has(ctx.art, "material")) col = Color::rgba(0.4f, 0.8f, 1.0f, 0.3f);
    if (has(ctx.art, "Super")) {
        // A rare material: turning rays as well.
        burst(ctx.painter, f.at(0.0f, 0.0f), f.px(1.0f), 10, f.px(0.12f), Color::rgba(1.0f, 0.85f, 0.3f, 0.45f),
              static_cast<float>(ctx.time));
        return;
    }
    blob(ctx.painter, f, {0.0f, 0.0f}, 0.6f * pulse, 0.6f * pulse, col);
    blob(ctx.painter, f, {0.0f, 0.0f}, 0.38f * pulse, 0.38f * pulse, col.withAlpha(0.35f));
}

Color numberColor(NumberColor c) {
    switch (c) {
        case NumberColor::Red: return Color::rgba(1.0f, 0.25f, 0.2f);
        case NumberColor::Green: return Color::rgba(0.35f, 1.0f, 0.4f);
        case NumberColor::Gold: return Color::rgba(1.0f, 0.82f, 0.2f);
        case NumberColor::Pink: return Color::rgba(1.0f, 0.45f, 0.85f);
        case NumberColor::Normal: break;
    }
    return Color::rgba(1, 1, 1);
}

// A floating number: it pops in, floats up and to its side as the display says, and fades;
// critical ones are bigger and sparkle. Its size is kept within the display's height, which is
// what the numbers over one actor are stacked by.
void paintNumber(const zb::ArtContext& ctx) {
    const auto* shown = ctx.object.getComponent<Set_number_show>();
    if (!shown) return;
    const float t = age(ctx);
    const zb::Vec2 drift = shown->floatAt(t);
    constexpr float kPop = 0.15f;
    const float pop = 1.0f + kPop * clamp01(1.0f - t / 0.1f);
    const float alpha = 1.0f - smooth((t - 0.55f) / 0.25f);
    // A line of DejaVu is some 1.17 times its pixel size: at the pop's peak the digits fill the
    // display's height and no more.
    const float line = shown->height() * ctx.pixelsPerUnit / (1.17f * (1.0f + kPop));
    const int size = std::max(8, static_cast<int>(line * pop));
    const PointF c{ctx.screen.x + drift.x * ctx.pixelsPerUnit, ctx.screen.y - drift.y * ctx.pixelsPerUnit};
    const std::string text = std::to_string(shown->shownValue);
    if (shown->large) burst(ctx.painter, c, static_cast<float>(size) * 0.9f, 8, 3.0f, Color::rgba(1.0f, 0.9f, 0.3f, 0.7f * alpha));
    // A soft dark patch behind the digits keeps them readable on any scenery with one text draw
    // (each change of a text's tint costs the software renderer a fresh blit setup).
    const zb::PointF m = ctx.painter.measure(text, size);
    ctx.painter.ellipse(c.x, c.y, m.x * 0.62f + 4.0f, m.y * 0.42f, Color::rgba(0, 0, 0, 0.35f * alpha), 16);
    ctx.painter.textCentered(text, c.x, c.y, size, numberColor(shown->shownColor).withAlpha(alpha));
}

// The small HP bar over a hurt enemy: a dark frame, the share left in red. Drawn only while the
// bar's renderer is on, which the bar itself decides.
void paintEnemyHp(const zb::ArtContext& ctx) {
    const auto* bar = ctx.object.getComponent<EnemyHpBar>();
    if (!bar || !bar->shown) return;
    const float w = std::round(ctx.pixelsPerUnit * 1.0f), h = 8.0f;
    const float x = std::round(ctx.screen.x - w * 0.5f), y = std::round(ctx.screen.y - h * 0.5f);
    ctx.painter.rect(x - 2.0f, y - 2.0f, w + 4.0f, h + 4.0f, Color::rgba(0.05f, 0.04f, 0.06f, 0.85f));
    ctx.painter.rect(x, y, w, h, Color::rgba(0.35f, 0.08f, 0.08f));
    const float fill = std::round(w * clamp01(bar->fill));
    if (fill > 0.0f) {
        ctx.painter.rect(x, y, fill, h, Color::rgba(0.95f, 0.22f, 0.16f));
        ctx.painter.rect(x, y, fill, 2.0f, Color::rgba(1.0f, 0.55f, 0.45f));
    }
}

}  // namespace

void registerEffectArt() {
    using zb::ArtRegistry;
    // fx/<hero>/<skill>: the four skills of each hero; its thrown shot has its own painter below.
    ArtRegistry::addWorld("fx/Brakkon/", paintSkill);
    ArtRegistry::addWorld("fx/PrincessDark/", paintSkill);
    ArtRegistry::addWorld("fx/Brakkon/shot", paintShot);
    ArtRegistry::addWorld("fx/PrincessDark/shot", paintShot);
    ArtRegistry::addWorld("fx/Vrask/shot", paintShot);
    ArtRegistry::addWorld("fx/Vrask/impact", [](const zb::ArtContext& c) {
        paintImpactBurst(c, Color::rgba(0.3f, 0.95f, 1.0f, 0.9f), 0.8f);
    });
    ArtRegistry::addWorld("fx/hitSpark", paintHitSpark);
    ArtRegistry::addWorld("fx/attack/", paintEnemySwing);
    ArtRegistry::addWorld("fx/awkAura", paintAura);
    ArtRegistry::addWorld("fx/princessAwkAura", paintAura);
    ArtRegistry::addWorld("fx/heroDie", paintHeroDie);
    ArtRegistry::addWorld("fx/screenHit", paintScreenHit);
    ArtRegistry::addWorld("fx/petGlow", paintPetGlow);
    ArtRegistry::addWorld("fx/petBeam", paintPetBeam);
    ArtRegistry::addWorld("fx/coinSparkle", paintSparkle);
    for (const char* glow : {"fx/rubyGlow", "fx/scrollGlow", "fx/materialGlow", "fx/materialSuperGlow"}) {
        ArtRegistry::addWorld(glow, paintGlow);
    }
    ArtRegistry::addWorld("fx/rubyImpact", [](const zb::ArtContext& c) {
        paintImpactBurst(c, Color::rgba(1.0f, 0.3f, 0.4f, 0.9f), 0.7f);
    });
    ArtRegistry::addWorld("fx/itemImpact", [](const zb::ArtContext& c) {
        paintImpactBurst(c, Color::rgba(1.0f, 0.95f, 0.6f, 0.9f), 0.7f);
    });
    ArtRegistry::addWorld("number", paintNumber);
    ArtRegistry::addWorld("fx/enemyHp", paintEnemyHp);
}

}  // namespace art
