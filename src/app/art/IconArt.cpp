// Icons: currencies, reward kinds, buffs, missions and achievements (skills have SkillIconArt). Icons keep their own
// colours; the image colour only fades them or greys them out (a used-up offer, a locked skill).
#include <cmath>

#include "app/art/SpriteArt.h"

using zb::ArtRegistry;
using zb::Color;
using zb::Painter;
using zb::SpriteContext;

namespace spriteart {

namespace {

// Paints every icon from simple shapes inside a square taken from the sprite's box, with positions
// and sizes given as fractions of its side or radius so that one painter serves any size.
// registerIconArt ties ids to painters; where several ids share a painter and look different, it
// reads ctx.sprite to choose the variant. Shapes are drawn back to front, so the order of calls
// decides what covers what. Colours pass through toned, which lets the image colour fade or grey
// an icon. No painter keeps state between calls.
constexpr Color kGold = Color::rgba(1.0f, 0.78f, 0.2f);
constexpr Color kRuby = Color::rgba(0.95f, 0.15f, 0.35f);
constexpr Color kEnergy = Color::rgba(0.35f, 0.85f, 1.0f);

// Matches the word anywhere in the id and minds upper and lower case, so a word that also occurs
// inside a longer id selects the variant there too.
bool has(const std::string& id, const char* word) { return id.find(word) != std::string::npos; }

void goldIcon(const SpriteContext& ctx) {
    const Box b = square(boxOf(ctx), 0.04f);
    const float r = b.s() * 0.5f;
    coin(ctx.painter, b.cx(), b.cy(), r, toned(ctx, Color::rgba(0.85f, 0.55f, 0.1f)), toned(ctx, kGold),
         toned(ctx, Color::rgba(1.0f, 0.95f, 0.6f)));
}

void rubyIcon(const SpriteContext& ctx) {
    const Box b = square(boxOf(ctx), 0.04f);
    gem(ctx.painter, b.cx(), b.cy(), b.s() * 0.48f, toned(ctx, kRuby));
}

void energyIcon(const SpriteContext& ctx) {
    const Box b = square(boxOf(ctx), 0.04f);
    bolt(ctx.painter, b.cx(), b.cy(), b.s() * 0.48f, toned(ctx, kEnergy));
}

// A skip ticket: a stub with a notch and a fast-forward mark.
void skipIcon(const SpriteContext& ctx) {
    const Box b = square(boxOf(ctx), 0.06f);
    Painter& p = ctx.painter;
    const float s = b.s();
    const Color paper = toned(ctx, Color::rgba(0.95f, 0.9f, 0.78f));
    roundBox(p, b.x, b.y + s * 0.2f, s, s * 0.6f, s * 0.08f, toned(ctx, Color::rgba(0.6f, 0.45f, 0.25f)));
    // The paper is inset by 0.04 of the side all round (0.92 = 1 - 2 * 0.04, 0.52 = 0.6 - 2 *
    // 0.04), which leaves the brown box showing as an even border.
    roundBox(p, b.x + s * 0.04f, b.y + s * 0.24f, s * 0.92f, s * 0.52f, s * 0.06f, paper);
    const Color mark = toned(ctx, Color::rgba(0.85f, 0.3f, 0.2f));
    // Each arrow is 0.2 wide, so they span 0.3 to 0.5 and 0.52 to 0.72 with a thin gap between
    // them. The tip sits at half height, midway between 0.36 and 0.64.
    for (float x : {0.3f, 0.52f}) {
        p.triangle({b.x + s * x, b.y + s * 0.36f}, {b.x + s * (x + 0.2f), b.y + s * 0.5f}, {b.x + s * x, b.y + s * 0.64f}, mark);
    }
}

void giftIcon(const SpriteContext& ctx) {
    const Box b = square(boxOf(ctx), 0.08f);
    Painter& p = ctx.painter;
    const float s = b.s();
    const Color box = toned(ctx, Color::rgba(0.85f, 0.25f, 0.3f));
    const Color band = toned(ctx, kGold);
    p.rect(b.x + s * 0.08f, b.y + s * 0.42f, s * 0.84f, s * 0.55f, shade(box, 0.8f));
    // The lid reaches down to 0.46 while the body starts at 0.42. Drawing it after the body hides
    // the seam, and its lighter shade sets it apart.
    p.rect(b.x, b.y + s * 0.28f, s, s * 0.18f, box);
    p.rect(b.cx() - s * 0.08f, b.y + s * 0.28f, s * 0.16f, s * 0.7f, band);
    // The loops' offset equals their horizontal radius, so they meet at the centre. Their lower
    // edge at 0.3 dips just below the lid's top at 0.28, which keeps the bow attached.
    p.ellipse(b.cx() - s * 0.18f, b.y + s * 0.2f, s * 0.18f, s * 0.1f, band);
    p.ellipse(b.cx() + s * 0.18f, b.y + s * 0.2f, s * 0.18f, s * 0.1f, band);
}

void videoIcon(const SpriteContext& ctx) {
    const Box b = square(boxOf(ctx), 0.06f);
    Painter& p = ctx.painter;
    const float s = b.s();
    roundBox(p, b.x, b.y + s * 0.15f, s, s * 0.7f, s * 0.14f, toned(ctx, Color::rgba(0.9f, 0.2f, 0.2f)));
    // The triangle is set right of centre on purpose: its centre of mass is at (0.38 + 0.38 + 0.7)
    // / 3, about 0.49 of the side, so it looks centred though its extent is not.
    p.triangle({b.x + s * 0.38f, b.y + s * 0.32f}, {b.x + s * 0.7f, b.cy()}, {b.x + s * 0.38f, b.y + s * 0.68f},
               toned(ctx, Color::white()));
}

// A claimed reward: a green disc with a white tick.
void rewardedIcon(const SpriteContext& ctx) {
    const Box b = square(boxOf(ctx), 0.04f);
    Painter& p = ctx.painter;
    const float s = b.s();
    p.circle(b.cx(), b.cy(), s * 0.48f, toned(ctx, Color::rgba(0.18f, 0.62f, 0.24f)));
    const Color tick = toned(ctx, Color::white());
    // Both strokes use the point (0.43, 0.7), so the corner of the tick stays closed. Move it in
    // both lines or not at all.
    p.line({b.x + s * 0.26f, b.y + s * 0.52f}, {b.x + s * 0.43f, b.y + s * 0.7f}, s * 0.11f, tick);
    p.line({b.x + s * 0.43f, b.y + s * 0.7f}, {b.x + s * 0.76f, b.y + s * 0.32f}, s * 0.11f, tick);
}

// A VIP level: a gold crown on a violet plate, the level's name written below it.
void vipIcon(const SpriteContext& ctx) {
    const Box b = square(boxOf(ctx), 0.02f);
    Painter& p = ctx.painter;
    const float s = b.s();
    roundBox(p, b.x, b.y, s, s, s * 0.16f, toned(ctx, Color::rgba(0.42f, 0.22f, 0.62f)));
    const Color crown = toned(ctx, kGold);
    // The crown stays in the upper half: the band ends at 0.52 of the side, and the plate below is
    // left free for the level's name, which is not drawn here.
    const float base = b.y + s * 0.5f;
    p.rect(b.x + s * 0.2f, base - s * 0.08f, s * 0.6f, s * 0.1f, crown);
    // The three spikes cover 0.2 to 0.4, 0.34 to 0.66 and 0.6 to 0.8 of the width. The overlaps of
    // 0.06 and the band behind their feet make them read as one piece; the middle one rises
    // higher, to 0.08 against 0.14.
    p.triangle({b.x + s * 0.2f, base}, {b.x + s * 0.2f, b.y + s * 0.14f}, {b.x + s * 0.4f, base}, crown);
    p.triangle({b.x + s * 0.34f, base}, {b.cx(), b.y + s * 0.08f}, {b.x + s * 0.66f, base}, crown);
    p.triangle({b.x + s * 0.6f, base}, {b.x + s * 0.8f, b.y + s * 0.14f}, {b.x + s * 0.8f, base}, crown);
}

void clockIcon(const SpriteContext& ctx) {
    const Box b = square(boxOf(ctx), 0.06f);
    Painter& p = ctx.painter;
    const float r = b.s() * 0.5f;
    // A timeOut id gets a red rim as a warning; any other id gets a calm blue one. Face and hands
    // are the same for both.
    const bool alarm = has(ctx.sprite, "timeOut");
    const Color rim = toned(ctx, alarm ? Color::rgba(0.95f, 0.3f, 0.25f) : Color::rgba(0.4f, 0.75f, 1.0f));
    p.circle(b.cx(), b.cy(), r, rim);
    // The face covers the inner 0.8 of the rim's disc, so the rim is what remains visible, a fifth
    // of the radius wide.
    p.circle(b.cx(), b.cy(), r * 0.8f, toned(ctx, Color::rgba(0.98f, 0.97f, 0.95f)));
    const Color hand = toned(ctx, Color::rgba(0.15f, 0.15f, 0.2f));
    p.line({b.cx(), b.cy()}, {b.cx(), b.cy() - r * 0.6f}, r * 0.12f, hand);
    p.line({b.cx(), b.cy()}, {b.cx() + r * 0.4f, b.cy() + r * 0.1f}, r * 0.12f, hand);
}

void lockIcon(const SpriteContext& ctx) {
    const Box b = square(boxOf(ctx), 0.06f);
    padlock(ctx.painter, b.cx(), b.cy(), b.s() * 0.45f, toned(ctx, Color::rgba(0.78f, 0.8f, 0.88f)),
            toned(ctx, Color::rgba(0.55f, 0.58f, 0.66f)));
}

void keyIcon(const SpriteContext& ctx) {
    const Box b = square(boxOf(ctx), 0.04f);
    keyShape(ctx.painter, b.cx(), b.cy(), b.s() * 0.45f, toned(ctx, kGold));
}

void scrollIcon(const SpriteContext& ctx) {
    const Box b = square(boxOf(ctx), 0.04f);
    scrollShape(ctx.painter, b.cx(), b.cy(), b.s() * 0.45f, toned(ctx, Color::rgba(0.96f, 0.9f, 0.74f)),
                toned(ctx, Color::rgba(0.7f, 0.45f, 0.95f)));
    // The question mark is drawn last, over the scroll. Its colour does not go through toned, so
    // the image's alpha is handed over separately to make it fade with the rest. The text size is
    // half the side cut to a whole number, but at least 8: a side of 40 gives 20, a side of 12
    // would give 6 and is raised to 8.
    if (has(ctx.sprite, "random")) {
        outlinedText(ctx.painter, "?", b.cx(), b.cy(), std::max(8, static_cast<int>(b.s() * 0.5f)),
                     Color::rgba(1.0f, 0.85f, 0.3f), ctx.color.a);
    }
}

void materialIcon(const SpriteContext& ctx) {
    const Box b = square(boxOf(ctx), 0.04f);
    // The smaller, darker gem comes first so that the larger one overlaps it and the pair reads as
    // a heap.
    gem(ctx.painter, b.cx() - b.s() * 0.15f, b.cy() + b.s() * 0.1f, b.s() * 0.3f, toned(ctx, Color::rgba(0.4f, 0.8f, 0.6f)));
    gem(ctx.painter, b.cx() + b.s() * 0.15f, b.cy() - b.s() * 0.05f, b.s() * 0.38f, toned(ctx, Color::rgba(0.55f, 0.9f, 0.75f)));
}

void equipmentIcon(const SpriteContext& ctx) {
    const Box b = square(boxOf(ctx), 0.04f);
    // The ui/equipment and ui/clothes ids share this painter. The kind is passed on in the
    // upper-case spelling that item ids also use.
    const std::string kind = has(ctx.sprite, "clothes") ? "PANTS" : "ARMOR";
    equipment(ctx.painter, kind, b.cx(), b.cy(), b.s() * 0.45f, toned(ctx, Color::rgba(0.7f, 0.75f, 0.85f)),
              toned(ctx, kGold));
}

void craftIcon(const SpriteContext& ctx) {
    const Box b = square(boxOf(ctx), 0.04f);
    Painter& p = ctx.painter;
    const float s = b.s();
    const Color iron = toned(ctx, Color::rgba(0.55f, 0.58f, 0.65f));
    // The anvil's top narrows from 0.8 to 0.44 of the side, and the darker foot below starts
    // exactly where it ends, at 0.75.
    p.polygon({{b.x + s * 0.1f, b.y + s * 0.55f}, {b.x + s * 0.9f, b.y + s * 0.55f}, {b.x + s * 0.72f, b.y + s * 0.75f},
               {b.x + s * 0.28f, b.y + s * 0.75f}},
              iron);
    p.rect(b.x + s * 0.38f, b.y + s * 0.75f, s * 0.24f, s * 0.2f, shade(iron, 0.7f));
    p.line({b.x + s * 0.25f, b.y + s * 0.1f}, {b.x + s * 0.6f, b.y + s * 0.45f}, s * 0.08f,
           toned(ctx, Color::rgba(0.6f, 0.4f, 0.25f)));
    // The hammer's head goes on after the handle and covers part of it.
    p.rect(b.x + s * 0.5f, b.y + s * 0.25f, s * 0.3f, s * 0.16f, iron);
}

void bagIcon(const SpriteContext& ctx) {
    const Box b = square(boxOf(ctx), 0.06f);
    Painter& p = ctx.painter;
    const float s = b.s();
    const Color leather = toned(ctx, Color::rgba(0.65f, 0.42f, 0.22f));
    // The ring is centred on the bag's top edge and drawn first. The body then hides its lower
    // half, and the arch left above serves as the handle.
    p.ring(b.cx(), b.y + s * 0.3f, s * 0.2f, s * 0.06f, shade(leather, 0.7f));
    roundBox(p, b.x + s * 0.1f, b.y + s * 0.3f, s * 0.8f, s * 0.65f, s * 0.14f, leather);
    p.rect(b.x + s * 0.1f, b.y + s * 0.5f, s * 0.8f, s * 0.08f, toned(ctx, kGold));
}

// A mission or achievement badge: the goal's mark on a medal.
void goalIcon(const SpriteContext& ctx) {
    const Box b = square(boxOf(ctx), 0.04f);
    Painter& p = ctx.painter;
    const std::string& id = ctx.sprite;
    const bool achievement = has(id, "achievement");
    const float r = b.s() * 0.5f;
    const float cx = b.cx(), cy = b.cy();
    const Color rim = toned(ctx, achievement ? kGold : Color::rgba(0.5f, 0.6f, 0.95f));
    // Three discs stacked from large to small leave a dark edge from 0.86 to 1 of the radius, the
    // coloured rim from 0.7 to 0.86, and a dark face on which the mark stands out.
    p.circle(cx, cy, r, shade(rim, 0.5f));
    p.circle(cx, cy, r * 0.86f, rim);
    p.circle(cx, cy, r * 0.7f, toned(ctx, Color::rgba(0.16f, 0.18f, 0.3f)));
    const Color mark = toned(ctx, Color::rgba(1.0f, 0.95f, 0.85f));
    const float m = r * 0.5f;
    // The kind is the text after the last dash, so "icon-mission-kill" gives "kill". Without a
    // dash rfind returns npos, adding 1 wraps to 0, and the whole id is the kind. The comparisons
    // below are exact, so a kind with anything appended falls through to the plain star.
    const std::string kind = id.substr(id.rfind('-') + 1);
    if (kind == "armor" || kind == "shoe" || kind == "pants" || kind == "glover") {
        std::string upper = kind;
        // Shifting by the distance from 'a' to 'A' is right only for lower-case letters, which the
        // four words tested above guarantee. "shoe" becomes "SHOE".
        for (char& ch : upper) ch = static_cast<char>(ch - 'a' + 'A');
        equipment(p, upper, cx, cy, m, mark, toned(ctx, kGold));
    } else if (kind == "kill") {
        sword(p, cx, cy, m, mark, toned(ctx, kGold));
    } else if (kind == "boss") {
        // A skull in its simplest form: a pale disc with two dark eyes set the same distance
        // either side of the centre.
        p.circle(cx, cy - m * 0.1f, m * 0.65f, mark);
        p.circle(cx - m * 0.25f, cy - m * 0.1f, m * 0.15f, toned(ctx, Color::rgba(0.2f, 0.05f, 0.05f)));
        p.circle(cx + m * 0.25f, cy - m * 0.1f, m * 0.15f, toned(ctx, Color::rgba(0.2f, 0.05f, 0.05f)));
    } else if (kind == "level" || kind == "hero") {
        // Head and stem meet at cy and form one arrow pointing up.
        p.triangle({cx, cy - m}, {cx + m * 0.8f, cy}, {cx - m * 0.8f, cy}, mark);
        p.rect(cx - m * 0.3f, cy, m * 0.6f, m * 0.8f, mark);
    } else if (kind == "craft") {
        // A small version of the craft icon: block, foot and a slanting stroke for the hammer.
        p.rect(cx - m * 0.8f, cy + m * 0.1f, m * 1.6f, m * 0.4f, mark);
        p.rect(cx - m * 0.3f, cy + m * 0.5f, m * 0.6f, m * 0.4f, mark);
        p.line({cx - m * 0.6f, cy - m * 0.8f}, {cx + m * 0.1f, cy - m * 0.1f}, m * 0.2f, mark);
    } else if (kind == "shop") {
        coin(p, cx, cy, m, toned(ctx, Color::rgba(0.85f, 0.55f, 0.1f)), toned(ctx, kGold), mark);
    } else if (kind == "skill") {
        star(p, cx, cy, m, mark);
    } else {
        // An unknown kind still gets a star, so a new goal shows a badge before it has a mark of
        // its own.
        star(p, cx, cy, m, mark, 0.5f);
    }
}

// Buffs in the fight (a bonus on the hero) and the survival power-ups.
void buffIcon(const SpriteContext& ctx) {
    const Box b = square(boxOf(ctx), 0.02f);
    Painter& p = ctx.painter;
    // Only the text after the last slash counts, so "bonus/toxic" gives "toxic". Several branches
    // below accept two spellings, such as "att" and "Attack", and draw the same mark for both;
    // case matters.
    const std::string kind = ctx.sprite.substr(ctx.sprite.rfind('/') + 1);
    const float r = b.s() * 0.5f;
    const float cx = b.cx(), cy = b.cy();
    // Harmful effects get a purple plate, everything else a blue one. A new harmful kind has to be
    // added here as well as in the chain below.
    const bool bad = kind == "speedDown" || kind == "toxic";
    const Color back = toned(ctx, bad ? Color::rgba(0.45f, 0.15f, 0.45f) : Color::rgba(0.15f, 0.3f, 0.55f));
    roundBox(p, b.x, b.y, b.w, b.h, r * 0.3f, shade(back, 0.6f));
    // The inset is a fixed 2 units a side, hence 4 off width and height, so the border keeps its
    // thickness at any icon size. The corner radius shrinks by the same 2 to keep both curves
    // parallel.
    roundBox(p, b.x + 2, b.y + 2, b.w - 4, b.h - 4, r * 0.3f - 2, back);
    const Color mark = toned(ctx, Color::rgba(1, 0.97f, 0.9f));
    const float m = r * 0.62f;
    if (kind == "hp" || kind == "Health") {
        heart(p, cx, cy, m, toned(ctx, Color::rgba(1.0f, 0.35f, 0.4f)));
    } else if (kind == "def" || kind == "Defense") {
        shield(p, cx, cy, m, toned(ctx, Color::rgba(0.6f, 0.8f, 1.0f)));
    } else if (kind == "att" || kind == "Attack") {
        sword(p, cx, cy, m, mark, toned(ctx, kGold));
    } else if (kind == "exp" || kind == "Exp") {
        star(p, cx, cy, m, toned(ctx, Color::rgba(0.5f, 1.0f, 0.45f)));
    } else if (kind == "coin") {
        coin(p, cx, cy, m, toned(ctx, Color::rgba(0.85f, 0.55f, 0.1f)), toned(ctx, kGold), mark);
    } else if (kind == "timeUp") {
        p.circle(cx, cy, m, mark);
        // The hands take the plate's colour, so they look cut out of the disc.
        p.line({cx, cy}, {cx, cy - m * 0.7f}, m * 0.15f, back);
        p.line({cx, cy}, {cx + m * 0.5f, cy}, m * 0.15f, back);
    } else if (kind == "speedUp" || kind == "speedDown") {
        // y grows downwards, so dir -1 puts the tip above the base and the arrow points up. With m
        // = 10 and cy = 0, speedUp draws one arrow from base -0.5 to tip -7 and one from 6.5 to 0;
        // speedDown mirrors them.
        const float dir = kind == "speedUp" ? -1.0f : 1.0f;
        for (float k : {-0.35f, 0.35f}) {
            p.triangle({cx - m * 0.6f, cy + k * m - dir * m * 0.3f}, {cx + m * 0.6f, cy + k * m - dir * m * 0.3f},
                       {cx, cy + k * m + dir * m * 0.35f}, mark);
        }
    } else if (kind == "toxic") {
        // Disc and triangle share one colour and merge into a drop. The triangle's base lies
        // inside the disc, which is about 0.63 m wide each side at that height against the base's
        // 0.5, so no corner sticks out.
        p.circle(cx, cy + m * 0.2f, m * 0.7f, toned(ctx, Color::rgba(0.5f, 0.95f, 0.3f)));
        p.triangle({cx - m * 0.5f, cy - m * 0.1f}, {cx + m * 0.5f, cy - m * 0.1f}, {cx, cy - m}, toned(ctx, Color::rgba(0.5f, 0.95f, 0.3f)));
    } else {
        gem(p, cx, cy, m, toned(ctx, Color::rgba(0.7f, 0.9f, 1.0f)));
    }
}

}  // namespace

// The ids ending in a dash or slash stand for whole families, and their painters read the rest of
// the id. A new goal or buff therefore needs a branch in goalIcon or buffIcon, not another line
// here.
void registerIconArt() {
    for (const char* id : {"ui/gold", "icon-gold", "icon/gold"}) ArtRegistry::addSprite(id, goldIcon);
    for (const char* id : {"ui/ruby", "icon-ruby", "icon/ruby"}) ArtRegistry::addSprite(id, rubyIcon);
    for (const char* id : {"ui/energy", "icon-energy", "icon/energy"}) ArtRegistry::addSprite(id, energyIcon);
    for (const char* id : {"ui/skip", "icon-skip"}) ArtRegistry::addSprite(id, skipIcon);
    ArtRegistry::addSprite("icon-gift", giftIcon);
    ArtRegistry::addSprite("icon-video", videoIcon);
    ArtRegistry::addSprite("ui/rewarded", rewardedIcon);
    ArtRegistry::addSprite("ui/vip", vipIcon);
    ArtRegistry::addSprite("icon/timeOut", clockIcon);
    ArtRegistry::addSprite("ui/lock", lockIcon);
    ArtRegistry::addSprite("ui/key", keyIcon);
    ArtRegistry::addSprite("ui/scroll", scrollIcon);
    ArtRegistry::addSprite("ui/material", materialIcon);
    ArtRegistry::addSprite("ui/equipment", equipmentIcon);
    ArtRegistry::addSprite("ui/clothes", equipmentIcon);
    ArtRegistry::addSprite("ui/craft", craftIcon);
    ArtRegistry::addSprite("ui/inventory", bagIcon);
    ArtRegistry::addSprite("icon-mission-", goalIcon);
    ArtRegistry::addSprite("icon-achievement-", goalIcon);
    ArtRegistry::addSprite("bonus/", buffIcon);
    ArtRegistry::addSprite("survival/", buffIcon);
}

}  // namespace spriteart
