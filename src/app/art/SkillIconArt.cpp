// Skill icons: one mark per skill of both heroes, on a round badge of the skill's own colour, the
// same in the skill tree, the library and on the fight's buttons; the fight's dash, pet and
// transformation buttons have marks of their own. A button whose skill is not learned yet shows
// the hero's skill for it under a padlock.
#include <cmath>
#include <map>

#include "app/art/HeroPalette.h"
#include "app/art/SpriteArt.h"
#include "data/GameSave.h"

using zb::ArtRegistry;
using zb::Color;
using zb::Painter;
using zb::PointF;
using zb::SpriteContext;

namespace spriteart {

namespace {

constexpr float kPi = 3.14159265f;
constexpr Color kGold = Color::rgba(1.0f, 0.78f, 0.2f);

// drawMark has one case for each of these and no default, so a new mark needs a case there as well
// as a row in looks().
enum class Mark {
    Might, Heart, Shield, Coin, Star, Boot, Regen, Gem, Thorns,            // passives
    Fist, Flurry, Burst, Tornado, Drake, Beam, Quake,                      // Brakkon
    Blade, Crescent, Cross, Wyvern, BladeRing, Eclipse,                    // the princess
    Dash, Flame, NewSkill, Empty,                                          // the fight's own
};

// The colour is the plain badge colour; skillIcon greys it for a locked button and tones it for
// the context.
struct SkillLook {
    Mark mark;
    Color base;
};

Color rgb(float r, float g, float b) { return Color::rgba(r, g, b); }

// By the picture id's last part, as the skill definitions name them ("skill/fast-punch").
const std::map<std::string, SkillLook>& looks() {
    // Built on the first call and kept, so it is ready whenever it is asked for, whatever the
    // order in which other statics are set up.
    static const std::map<std::string, SkillLook> all = {
        {"add-atk", {Mark::Might, rgb(0.88f, 0.33f, 0.24f)}},
        {"add-hp", {Mark::Heart, rgb(0.3f, 0.72f, 0.35f)}},
        {"add-def", {Mark::Shield, rgb(0.33f, 0.55f, 0.82f)}},
        {"add-gold", {Mark::Coin, rgb(0.82f, 0.6f, 0.18f)}},
        {"add-exp", {Mark::Star, rgb(0.2f, 0.62f, 0.55f)}},
        {"add-speed", {Mark::Boot, rgb(0.2f, 0.66f, 0.8f)}},
        {"restore-hp", {Mark::Regen, rgb(0.18f, 0.5f, 0.28f)}},
        {"add-mat", {Mark::Gem, rgb(0.45f, 0.48f, 0.82f)}},
        {"return-damage", {Mark::Thorns, rgb(0.52f, 0.38f, 0.28f)}},
        {"normal-atk", {Mark::Fist, rgb(0.85f, 0.28f, 0.2f)}},
        {"fast-punch", {Mark::Flurry, rgb(0.93f, 0.48f, 0.18f)}},
        {"fast-shoot", {Mark::Burst, rgb(0.9f, 0.62f, 0.12f)}},
        {"tornado", {Mark::Tornado, rgb(0.18f, 0.62f, 0.72f)}},
        {"summon", {Mark::Drake, rgb(0.22f, 0.6f, 0.4f)}},
        {"koruna", {Mark::Beam, rgb(0.85f, 0.7f, 0.22f)}},
        {"kenhkhi", {Mark::Quake, rgb(0.58f, 0.4f, 0.24f)}},
        {"normal-2", {Mark::Blade, rgb(0.52f, 0.28f, 0.75f)}},
        {"slash-skill", {Mark::Crescent, rgb(0.4f, 0.22f, 0.68f)}},
        {"x-skill", {Mark::Cross, rgb(0.3f, 0.32f, 0.8f)}},
        {"summon-princess", {Mark::Wyvern, rgb(0.36f, 0.18f, 0.5f)}},
        {"combo-skill", {Mark::BladeRing, rgb(0.68f, 0.26f, 0.66f)}},
        {"ultimate-skill", {Mark::Eclipse, rgb(0.2f, 0.14f, 0.34f)}},
        {"dash", {Mark::Dash, rgb(0.2f, 0.55f, 0.88f)}},
        {"awk", {Mark::Flame, rgb(0.75f, 0.2f, 0.1f)}},
        {"new", {Mark::NewSkill, rgb(0.85f, 0.65f, 0.2f)}},
        {"slot", {Mark::Empty, rgb(0.25f, 0.28f, 0.4f)}},
    };
    return all;
}

// The fight's buttons by index before their skill is learned: dash, skill 1, skill 2, pet,
// transformation, skill 3, skill 4. Index 0 and 4 are always usable and have their own marks.
struct ButtonSkills {
    const char* brakkon;
    const char* princess;
};
// The digit in a picture id indexes this table directly, so its length and the '0' to '6' test in
// skillIcon must change together. Each name must also be a key in looks(), or the button falls
// back to the plain star.
constexpr ButtonSkills kButtons[7] = {{"dash", "dash"},           {"fast-punch", "slash-skill"}, {"fast-shoot", "x-skill"},
                                      {"summon", "summon-princess"}, {"awk", "awk"},               {"koruna", "combo-skill"},
                                      {"kenhkhi", "ultimate-skill"}};

void line(Painter& p, float x0, float y0, float x1, float y1, float w, Color c) { p.line({x0, y0}, {x1, y1}, w, c); }

// Draws the mark round (cx, cy), with m as its half size and y growing downwards. Later shapes
// cover earlier ones, and the order matters: face is the badge's own colour, so a shape painted in
// it reads as a hole in the ink. Marks stay near m from the centre. The corners of Cross lie
// farthest out, about 1.41 m, which at the caller's m of 0.55 r is 0.78 r and still within the
// badge's face of 0.88 r.
void drawMark(Painter& p, Mark mark, float cx, float cy, float m, Color ink, Color face, const SpriteContext& ctx) {
    switch (mark) {
        case Mark::Might:
            sword(p, cx - m * 0.15f, cy + m * 0.1f, m * 0.9f, ink, toned(ctx, kGold));
            p.triangle({cx + m * 0.45f, cy + m * 0.2f}, {cx + m * 0.75f, cy - m * 0.25f}, {cx + m * 1.05f, cy + m * 0.2f}, ink);
            p.rect(cx + m * 0.66f, cy + m * 0.18f, m * 0.18f, m * 0.45f, ink);
            break;
        case Mark::Heart:
            heart(p, cx, cy, m, ink);
            break;
        case Mark::Regen:
            heart(p, cx, cy, m, ink);
            // Two bars in the face colour cut a plus sign out of the heart. Both are centred at
            // 0.05 m above cy.
            p.rect(cx - m * 0.1f, cy - m * 0.45f, m * 0.2f, m * 0.8f, face);
            p.rect(cx - m * 0.4f, cy - m * 0.15f, m * 0.8f, m * 0.2f, face);
            break;
        case Mark::Shield:
            shield(p, cx, cy, m, ink);
            break;
        case Mark::Thorns:
            for (int i = 0; i < 8; ++i) {
                // Angles run clockwise from straight up, hence sin for x and minus cos for y. At i
                // = 2 the angle is a quarter turn, so the spike points right with its tip at cx +
                // 1.05 m and its base at 0.6 m.
                const float a = static_cast<float>(i) * kPi / 4.0f;
                const float s = std::sin(a), c = std::cos(a);
                p.triangle({cx + s * m * 0.6f - c * m * 0.16f, cy - c * m * 0.6f - s * m * 0.16f}, {cx + s * m * 1.05f, cy - c * m * 1.05f},
                           {cx + s * m * 0.6f + c * m * 0.16f, cy - c * m * 0.6f + s * m * 0.16f}, ink);
            }
            // Drawn after the spikes so that it covers their bases.
            shield(p, cx, cy, m * 0.7f, ink);
            break;
        case Mark::Coin:
            coin(p, cx, cy, m, toned(ctx, Color::rgba(0.85f, 0.55f, 0.1f)), toned(ctx, kGold), ink);
            break;
        case Mark::Star:
            star(p, cx, cy, m, ink);
            break;
        case Mark::Boot:
            boot(p, cx, cy, m, ink);
            break;
        case Mark::Gem:
            gem(p, cx, cy, m, ink);
            break;
        case Mark::Fist:
            roundBox(p, cx - m * 0.6f, cy - m * 0.45f, m * 1.2f, m * 0.95f, m * 0.22f, ink);
            // Starts at 1 because three gaps make four fingers: they fall at -0.3 m, 0 and 0.3 m
            // from cx.
            for (int i = 1; i < 4; ++i) {
                const float x = cx - m * 0.6f + m * 0.3f * static_cast<float>(i);
                line(p, x, cy - m * 0.45f, x, cy - m * 0.05f, m * 0.07f, face);
            }
            roundBox(p, cx - m * 0.75f, cy + m * 0.05f, m * 0.75f, m * 0.3f, m * 0.14f, shade(ink, 0.88f));
            p.rect(cx - m * 0.35f, cy + m * 0.5f, m * 0.75f, m * 0.35f, ink);
            break;
        case Mark::Flurry:
            for (int i = 0; i < 3; ++i) {
                const float k = static_cast<float>(i);
                // Each fist sits lower and further right than the last, from (-0.35, -0.55) m to
                // (0.55, 0.55) m, with a fainter streak behind it.
                const float x = cx - m * 0.35f + k * m * 0.45f, y = cy - m * 0.55f + k * m * 0.55f;
                line(p, x - m * 0.9f, y, x - m * 0.35f, y, m * 0.09f, ink.withAlpha(ink.a * 0.7f));
                p.circle(x, y, m * 0.3f, ink);
            }
            break;
        case Mark::Burst:
            p.circle(cx + m * 0.35f, cy + m * 0.15f, m * 0.5f, ink);
            p.circle(cx + m * 0.35f, cy + m * 0.15f, m * 0.25f, face);
            for (int i = 0; i < 3; ++i) {
                const float y = cy - m * 0.25f + static_cast<float>(i) * m * 0.4f;
                line(p, cx - m * 0.95f, y, cx - m * 0.2f, y, m * 0.12f, ink);
            }
            line(p, cx - m, cy + m * 0.75f, cx + m, cy + m * 0.75f, m * 0.1f, ink);
            break;
        case Mark::Tornado:
            for (int i = 0; i < 4; ++i) {
                const float k = static_cast<float>(i);
                // The half widths shrink from 0.9 m at the top to 0.36 m at the bottom, while the
                // centres drift from 0.18 m left to 0.18 m right, which gives the funnel its lean.
                p.ellipse(cx + (k - 1.5f) * m * 0.12f, cy - m * 0.7f + k * m * 0.45f, m * (0.9f - k * 0.18f), m * 0.16f, ink);
            }
            break;
        case Mark::Drake:
            // A drake's head in profile: snout forward, a horn back, the eye lit.
            p.triangle({cx - m * 0.9f, cy - m * 0.1f}, {cx - m * 0.2f, cy - m * 0.9f}, {cx - m * 0.1f, cy + m * 0.1f}, shade(ink, 0.85f));
            p.ellipse(cx, cy, m * 0.55f, m * 0.48f, ink);
            p.polygon({{cx + m * 0.2f, cy - m * 0.25f}, {cx + m * 1.0f, cy + m * 0.05f}, {cx + m * 0.9f, cy + m * 0.35f}, {cx + m * 0.2f, cy + m * 0.4f}},
                      ink);
            p.triangle({cx - m * 0.35f, cy - m * 0.3f}, {cx - m * 0.6f, cy - m * 0.95f}, {cx - m * 0.1f, cy - m * 0.4f}, ink);
            p.circle(cx + m * 0.1f, cy - m * 0.08f, m * 0.13f, face);
            break;
        case Mark::Beam:
            p.circle(cx - m * 0.6f, cy, m * 0.42f, ink);
            p.rect(cx - m * 0.6f, cy - m * 0.2f, m * 1.6f, m * 0.4f, ink);
            // The step of 2 skips 0, leaving one ray upwards and one downwards.
            for (int i = -1; i <= 1; i += 2) {
                line(p, cx - m * 0.6f, cy, cx - m * 0.95f, cy + static_cast<float>(i) * m * 0.75f, m * 0.1f, ink);
            }
            p.circle(cx - m * 0.6f, cy, m * 0.2f, face);
            break;
        case Mark::Quake:
            line(p, cx - m, cy + m * 0.45f, cx + m, cy + m * 0.45f, m * 0.16f, ink);
            line(p, cx - m * 0.1f, cy + m * 0.45f, cx + m * 0.15f, cy + m * 0.75f, m * 0.1f, ink);
            for (int i = -1; i <= 1; ++i) {
                // The middle spike is 1.0 m high, with its tip at 0.65 m above cy; the outer two
                // are 0.65 m high and lean slightly outwards.
                const float x = cx + static_cast<float>(i) * m * 0.55f, h = i == 0 ? 1.0f : 0.65f;
                p.triangle({x - m * 0.2f, cy + m * 0.35f}, {x + m * 0.05f * static_cast<float>(i), cy + m * (0.35f - h)}, {x + m * 0.2f, cy + m * 0.35f},
                           ink);
            }
            break;
        case Mark::Blade:
            p.polygon({{cx - m * 0.45f, cy + m * 0.3f}, {cx + m * 0.85f, cy - m * 0.9f}, {cx - m * 0.3f, cy + m * 0.45f}}, ink);
            line(p, cx - m * 0.7f, cy + m * 0.15f, cx - m * 0.2f, cy + m * 0.65f, m * 0.14f, toned(ctx, kGold));
            line(p, cx - m * 0.45f, cy + m * 0.4f, cx - m * 0.75f, cy + m * 0.75f, m * 0.14f, shade(ink, 0.7f));
            break;
        case Mark::Crescent:
            p.circle(cx - m * 0.1f, cy, m * 0.95f, ink);
            // This face-coloured disc is shifted right and up, so the ink left over is a crescent
            // thickest at the lower left.
            p.circle(cx + m * 0.3f, cy - m * 0.2f, m * 0.8f, face);
            break;
        case Mark::Cross:
            line(p, cx - m, cy - m, cx + m, cy + m, m * 0.25f, ink);
            line(p, cx + m, cy - m, cx - m, cy + m, m * 0.25f, ink);
            break;
        case Mark::Wyvern:
            // Spread bat wings round a slim body.
            for (int side : {-1, 1}) {
                const float s = static_cast<float>(side);
                p.triangle({cx, cy - m * 0.2f}, {cx + s * m * 1.05f, cy - m * 0.7f}, {cx + s * m * 0.9f, cy + m * 0.3f}, ink);
                // Shares the edge from the body to the wing's lower corner with the triangle
                // above, and its darker shade reads as a fold.
                p.triangle({cx, cy - m * 0.2f}, {cx + s * m * 0.9f, cy + m * 0.3f}, {cx + s * m * 0.45f, cy + m * 0.15f}, shade(ink, 0.85f));
            }
            p.ellipse(cx, cy, m * 0.18f, m * 0.55f, ink);
            p.circle(cx, cy - m * 0.6f, m * 0.2f, ink);
            break;
        case Mark::BladeRing:
            // Curved blades whirling round her.
            for (int i = 0; i < 5; ++i) {
                const float a = static_cast<float>(i) * 2.0f * kPi / 5.0f;
                const PointF in{cx + std::sin(a) * m * 0.3f, cy - std::cos(a) * m * 0.3f};
                // The tip is turned 0.7 radians past the root and the third corner only 0.15, so
                // each triangle sweeps clockwise instead of pointing straight out.
                const PointF out{cx + std::sin(a + 0.7f) * m * 1.0f, cy - std::cos(a + 0.7f) * m * 1.0f};
                const PointF side{cx + std::sin(a + 0.15f) * m * 0.75f, cy - std::cos(a + 0.15f) * m * 0.75f};
                p.triangle(in, out, side, ink);
            }
            p.circle(cx, cy, m * 0.3f, ink);
            p.circle(cx, cy, m * 0.14f, face);
            break;
        case Mark::Eclipse:
            // A dark sun with its corona flaring round it.
            for (int i = 0; i < 12; ++i) {
                const float a = static_cast<float>(i) * kPi / 6.0f;
                // Long and short rays alternate, six of each. They start at 0.6 m, under the ink
                // disc of 0.75 m drawn next, so no gap shows at their roots.
                const float len = i % 2 == 0 ? 1.05f : 0.9f;
                line(p, cx + std::sin(a) * m * 0.6f, cy - std::cos(a) * m * 0.6f, cx + std::sin(a) * m * len, cy - std::cos(a) * m * len,
                     m * 0.14f, ink);
            }
            p.circle(cx, cy, m * 0.75f, ink);
            // The shift to the upper right leaves an uneven rim: about 0.21 m of ink at the lower
            // left and none at the opposite side.
            p.circle(cx + m * 0.12f, cy - m * 0.08f, m * 0.68f, toned(ctx, Color::rgba(0.05f, 0.03f, 0.1f)));
            break;
        case Mark::Dash:
            for (int i = 0; i < 2; ++i) {
                const float x = cx - m * 0.35f + static_cast<float>(i) * m * 0.6f;
                line(p, x - m * 0.3f, cy - m * 0.6f, x + m * 0.25f, cy, m * 0.22f, ink);
                line(p, x + m * 0.25f, cy, x - m * 0.3f, cy + m * 0.6f, m * 0.22f, ink);
            }
            line(p, cx - m * 1.0f, cy, cx - m * 0.6f, cy, m * 0.12f, ink);
            break;
        // The braces give fire its own scope; without them the case labels below would jump past
        // its initialisation, which C++ rejects.
        case Mark::Flame: {
            // Transformation: the hero's own fire rising.
            const Color fire = toned(ctx, art::heroPalette(GameSave::numHero).aura);
            p.circle(cx, cy + m * 0.3f, m * 0.6f, fire);
            p.triangle({cx - m * 0.58f, cy + m * 0.15f}, {cx + m * 0.1f, cy - m * 1.05f}, {cx + m * 0.58f, cy + m * 0.15f}, fire);
            p.triangle({cx + m * 0.1f, cy - m * 0.2f}, {cx + m * 0.65f, cy - m * 0.7f}, {cx + m * 0.55f, cy + m * 0.2f}, fire);
            // The inner flame repeats the outer one smaller and in ink, and has to come after it
            // to be seen.
            p.circle(cx, cy + m * 0.45f, m * 0.32f, ink);
            p.triangle({cx - m * 0.3f, cy + m * 0.38f}, {cx, cy - m * 0.3f}, {cx + m * 0.3f, cy + m * 0.38f}, ink);
            break;
        }
        case Mark::NewSkill:
            star(p, cx, cy, m, ink, 0.38f);
            p.circle(cx, cy, m * 0.28f, face);
            break;
        // Nothing goes on the badge here; an empty slot is the bare disc.
        case Mark::Empty:
            break;
    }
}

// Turns the picture id into a name, the name into a look, then paints rim, face, shine, mark and,
// if needed, padlock in that order. Each layer partly covers the one before.
void skillIcon(const SpriteContext& ctx) {
    const Box b = square(boxOf(ctx), 0.02f);
    Painter& p = ctx.painter;
    const std::string& id = ctx.sprite;
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole id is then the
    // name.
    std::string name = id.substr(id.rfind('/') + 1);
    bool locked = false;
    // rfind from position 0 is a test for the prefix. Whatever follows "skill-unlock/" is ignored,
    // and this comes first so that a digit there is not taken for a button.
    if (id.rfind("skill-unlock/", 0) == 0) {
        name = "new";
    } else if (name.size() == 1 && name[0] >= '0' && name[0] <= '6') {
        const ButtonSkills& slot = kButtons[name[0] - '0'];
        // For example "skill/3" becomes "summon-princess" when numHero is 1 and "summon"
        // otherwise.
        name = GameSave::numHero == 1 ? slot.princess : slot.brakkon;
        // Tested on the mapped name, so a digit other than 0 or 4 is locked. An id that spells out
        // the skill's name doesn't come through here and has no padlock.
        locked = name != "dash" && name != "awk";
    }
    const auto it = looks().find(name);
    // An unknown name gets a star on blue instead of a blank. The look is copied, so the fallback
    // built on this line is not left dangling.
    const SkillLook look = it != looks().end() ? it->second : SkillLook{Mark::Star, rgb(0.35f, 0.45f, 0.9f)};
    const float r = b.s() * 0.5f;
    const float cx = b.cx(), cy = b.cy();
    const Color base = locked ? grey(look.base, 0.75f) : look.base;
    const Color face = toned(ctx, base);
    p.ring(cx, cy, r, r * 0.12f, toned(ctx, shade(base, 0.4f)));
    {
        // Solid lives only for this block, because the shine that follows is translucent and needs
        // blending. A faded badge has a lower alpha and is not drawn solid.
        const Solid solid(p, face.a >= 0.999f);
        // The extra half pixel laps over the rim's inner edge, so no seam shows between the two.
        p.circle(cx, cy, r * 0.88f + 0.5f, face);
    }
    // This white bypasses toned, so the context's alpha is multiplied in by hand to let the shine
    // fade with the icon.
    p.ellipse(cx, cy - r * 0.4f, r * 0.6f, r * 0.3f, Color::rgba(1, 1, 1, 0.18f * ctx.color.a));
    const Color ink = toned(ctx, locked ? Color::rgba(0.8f, 0.8f, 0.82f) : Color::rgba(1.0f, 0.97f, 0.9f));
    drawMark(p, look.mark, cx, cy, r * 0.55f, ink, face, ctx);
    // The padlock goes on last, at the lower right, so the mark can't hide it and the skill can
    // still be recognised.
    if (locked) {
        padlock(p, cx + r * 0.45f, cy + r * 0.45f, r * 0.32f, toned(ctx, Color::rgba(0.85f, 0.86f, 0.9f)),
                toned(ctx, Color::rgba(0.55f, 0.58f, 0.66f)));
    }
}

}  // namespace

// True only for a "skill/" id whose last part is a key in looks(). It is stricter than skillIcon:
// "skill/3" and "skill-unlock/" ids are refused here although the painter draws them, and so is a
// name that would get the fallback star.
bool knowsSkillIcon(const std::string& id) {
    const std::string name = id.substr(id.rfind('/') + 1);
    return id.rfind("skill/", 0) == 0 && looks().count(name) > 0;
}

// Both prefixes lead to the same painter, which tells them apart by reading the id again. A prefix
// changed here must be changed in skillIcon or knowsSkillIcon too.
void registerSkillIconArt() {
    ArtRegistry::addSprite("skill/", skillIcon);
    ArtRegistry::addSprite("skill-unlock/", skillIcon);
}

}  // namespace spriteart
