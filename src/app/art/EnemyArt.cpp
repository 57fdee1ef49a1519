/*
 * Draws the enemies in code, choosing everything from the art path. The path's second segment
 * names the kind, which kindLook turns into a Look of proportions, colours and gear; paintEnemy
 * keeps that Look in a static map and hands it to paintFighter with a pose chosen by moveOf.
 * Shields and the slam ring have painters of their own, which work directly in the actor's units
 * through a Frame. registerEnemyArt ties these painters to their paths, and enemyLook gives other
 * code the same Look without painting.
 */
#include <functional>
#include <map>

#include "app/art/WorldArt.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

using zb::Color;
using G = art::Look::Gear;
using Hd = art::Look::Head;

namespace art {

namespace {

Color rgb(float r, float g, float b) { return Color::rgba(r, g, b); }

// One look per enemy kind: its own build, palette and weapon, so a player learns what is coming.
// Bosses are drawn larger by their templates' scale and wear the strongest colours. No kind wears a
// hero's colours: Brakkon's red jacket with blue, the princess's violet with gold, her crown or
// his headband.
Look kindLook(const std::string& code) {
    // The lambda below never touches dark, eye or the tail, spikes, pads, skirt and cape flags.
    // Dark and eye therefore get shared values here, and a branch that wants its own eye colour or
    // a flag sets it after calling set.
    Look l;
    l.dark = rgb(0.15f, 0.12f, 0.1f);
    l.eye = rgb(1.0f, 0.9f, 0.3f);
    // Four floats come first, then four colours, so two swapped arguments still compile. The order
    // is height, bulk, head size, hunch, then skin, top, bottom, accent.
    const auto set = [&](float h, float bulk, float head, float hunch, Color skin, Color top, Color bottom, Color accent,
                         Hd hd, G gear) {
        l.height = h;
        l.bulk = bulk;
        l.headSize = head;
        l.hunch = hunch;
        l.skin = skin;
        l.top = top;
        l.bottom = bottom;
        l.accent = accent;
        l.head = hd;
        l.gear = gear;
    };
    // Codes are compared whole and with case, so ShieldMan and ShieldManBoss land in separate
    // branches although one begins with the other.
    if (code == "Grubber") {
        set(1.7f, 1.1f, 1.45f, 0.2f, rgb(0.45f, 0.72f, 0.3f), rgb(0.5f, 0.36f, 0.2f), rgb(0.35f, 0.25f, 0.15f),
            rgb(0.6f, 0.5f, 0.3f), Hd::Bare, G::Fists);
    } else if (code == "Skulk") {
        set(1.6f, 0.8f, 1.0f, 0.35f, rgb(0.62f, 0.66f, 0.5f), rgb(0.38f, 0.33f, 0.26f), rgb(0.22f, 0.2f, 0.16f),
            rgb(0.85f, 0.45f, 0.15f), Hd::Hood, G::Dagger);
    } else if (code == "Cleaver") {
        set(2.0f, 1.3f, 1.0f, 0.1f, rgb(0.92f, 0.66f, 0.6f), rgb(0.85f, 0.85f, 0.8f), rgb(0.4f, 0.2f, 0.15f),
            rgb(0.75f, 0.1f, 0.1f), Hd::Bare, G::Cleaver);
    } else if (code == "Ratchet") {
        set(1.9f, 1.0f, 1.0f, 0.05f, rgb(0.85f, 0.7f, 0.55f), rgb(0.9f, 0.7f, 0.1f), rgb(0.35f, 0.35f, 0.38f),
            rgb(0.45f, 0.45f, 0.5f), Hd::Helmet, G::Wrench);
    } else if (code == "Stinger") {
        set(1.9f, 0.9f, 0.95f, 0.15f, rgb(0.25f, 0.22f, 0.1f), rgb(0.95f, 0.8f, 0.1f), rgb(0.1f, 0.1f, 0.08f),
            rgb(0.1f, 0.1f, 0.08f), Hd::Bare, G::Stinger);
        l.tail = true;
        l.eye = rgb(1.0f, 0.2f, 0.1f);
    } else if (code == "Hulkin") {
        set(2.3f, 1.75f, 0.8f, 0.3f, rgb(0.3f, 0.62f, 0.6f), rgb(0.22f, 0.45f, 0.44f), rgb(0.25f, 0.2f, 0.2f),
            rgb(0.7f, 0.75f, 0.7f), Hd::Bare, G::Fists);
        l.spikes = true;
    } else if (code == "Rustguard") {
        set(2.1f, 1.2f, 0.95f, 0.0f, rgb(0.8f, 0.6f, 0.5f), rgb(0.5f, 0.3f, 0.18f), rgb(0.32f, 0.2f, 0.12f),
            rgb(0.7f, 0.42f, 0.16f), Hd::Helmet, G::Blade);
        l.pads = true;
    } else if (code == "Scrapjaw") {
        set(2.0f, 1.25f, 1.2f, 0.25f, rgb(0.6f, 0.55f, 0.45f), rgb(0.4f, 0.36f, 0.3f), rgb(0.3f, 0.27f, 0.22f),
            rgb(0.75f, 0.72f, 0.65f), Hd::Bare, G::Claws);
        l.spikes = true;
    } else if (code == "ShieldMan") {
        set(2.0f, 1.15f, 0.95f, 0.05f, rgb(0.85f, 0.7f, 0.6f), rgb(0.15f, 0.32f, 0.55f), rgb(0.15f, 0.18f, 0.3f),
            rgb(0.7f, 0.72f, 0.8f), Hd::Helmet, G::Axe);
    } else if (code == "Mirelurk") {
        set(2.0f, 1.3f, 1.1f, 0.4f, rgb(0.42f, 0.5f, 0.25f), rgb(0.3f, 0.38f, 0.2f), rgb(0.25f, 0.3f, 0.15f),
            rgb(0.55f, 0.6f, 0.3f), Hd::Bare, G::Claws);
        l.tail = true;
    } else if (code == "Vrask") {
        set(1.95f, 0.9f, 0.95f, 0.05f, rgb(0.7f, 0.85f, 0.9f), rgb(0.1f, 0.45f, 0.55f), rgb(0.08f, 0.3f, 0.38f),
            rgb(0.3f, 0.95f, 1.0f), Hd::Hood, G::Staff);
        l.skirt = true;
    } else if (code == "Grian") {
        set(1.85f, 0.8f, 1.0f, 0.3f, rgb(0.72f, 0.76f, 0.68f), rgb(0.3f, 0.36f, 0.3f), rgb(0.22f, 0.26f, 0.22f),
            rgb(0.55f, 0.62f, 0.42f), Hd::Skull, G::Claws);
        l.eye = rgb(0.5f, 1.0f, 0.6f);
    } else if (code == "Bruzan") {
        set(2.1f, 1.55f, 0.95f, 0.15f, rgb(0.55f, 0.6f, 0.42f), rgb(0.45f, 0.3f, 0.16f), rgb(0.28f, 0.2f, 0.12f),
            rgb(0.6f, 0.6f, 0.64f), Hd::Horns, G::Gloves);
        l.pads = true;
    } else if (code == "ChaosBoss") {
        set(2.1f, 1.35f, 1.0f, 0.1f, rgb(0.22f, 0.3f, 0.18f), rgb(0.08f, 0.1f, 0.07f), rgb(0.05f, 0.06f, 0.05f),
            rgb(0.45f, 1.0f, 0.25f), Hd::Horns, G::Claws);
        l.cape = true;
        l.eye = rgb(0.7f, 1.0f, 0.3f);
    } else if (code == "ShieldManBoss") {
        set(2.05f, 1.4f, 0.95f, 0.0f, rgb(0.9f, 0.75f, 0.6f), rgb(0.9f, 0.75f, 0.25f), rgb(0.55f, 0.42f, 0.15f),
            rgb(0.96f, 0.95f, 0.88f), Hd::Helmet, G::Axe);
        l.pads = true;
    } else if (code == "SpearKnight") {
        set(2.1f, 1.2f, 0.95f, 0.0f, rgb(0.85f, 0.75f, 0.7f), rgb(0.65f, 0.72f, 0.8f), rgb(0.3f, 0.36f, 0.4f),
            rgb(0.15f, 0.45f, 0.28f), Hd::Helmet, G::Spear);
        l.cape = true;
        l.pads = true;
    } else if (code == "Thudrin") {
        set(2.05f, 1.7f, 0.85f, 0.2f, rgb(0.55f, 0.5f, 0.45f), rgb(0.42f, 0.36f, 0.3f), rgb(0.3f, 0.26f, 0.22f),
            rgb(0.95f, 0.55f, 0.15f), Hd::Bare, G::Hammer);
        l.spikes = true;
        l.eye = rgb(1.0f, 0.55f, 0.1f);
    } else if (code == "Vorzag") {
        set(2.0f, 1.45f, 1.05f, 0.35f, rgb(0.6f, 0.12f, 0.1f), rgb(0.45f, 0.08f, 0.06f), rgb(0.3f, 0.05f, 0.05f),
            rgb(0.95f, 0.85f, 0.7f), Hd::Horns, G::Claws);
        l.tail = true;
        l.spikes = true;
    } else {
        // A kind nobody drew yet still gets a steady colour of its own.
        const auto h = static_cast<float>(std::hash<std::string>{}(code) % 360u) / 360.0f;
        set(2.0f, 1.0f, 1.0f, 0.1f, rgb(0.8f, 0.7f, 0.6f), rgb(h, 1.0f - h, 0.5f), rgb(0.3f, 0.3f, 0.3f),
            rgb(1.0f - h, 0.5f, h), Hd::Bare, G::Fists);
    }
    // An unlisted code arrives here with colours derived from its hash, where h is at least 0 and
    // below 1. A remainder of 90 gives h = 0.25, so the top is (0.25, 0.75, 0.5) and the accent
    // (0.75, 0.5, 0.25).
    return l;
}

// Special moves that read best as one of the shared poses: a spinning charge, a leap, a shield rush,
// a ground slam.
const std::string& moveOf(const std::string& code, const std::string& anim) {
    // Built once, on the first call, and kept for the whole run, so references to its values stay
    // valid.
    static const std::map<std::pair<std::string, std::string>, std::string> kMoves = {
        {{"SpearKnight", "skill"}, "longRotation"}, {{"Vorzag", "skill"}, "jump"},
        {{"ShieldManBoss", "skill"}, "dash"},       {{"Thudrin", "skill"}, "punch3"},
        {{"Thudrin", "skill3"}, "skill4"},
    };
    const auto it = kMoves.find({code, anim});
    // The lookup is a single step: Thudrin's skill3 becomes skill4 and is not looked up again. An
    // unlisted pair returns the caller's own anim by reference, so that string must outlive the
    // result.
    return it == kMoves.end() ? anim : it->second;
}

// Takes the text between the first and second slash. For "enemy/Thudrin/circle" start is 6 and end
// is 13, which yields "Thudrin". Without a slash, npos + 1 wraps to 0 and the whole string is
// returned.
std::string codeOf(const std::string& art) {
    const std::size_t start = art.find('/') + 1;
    const std::size_t end = art.find('/', start);
    return art.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

void paintEnemy(const zb::ArtContext& ctx) {
    // One Look per code, shared by every enemy of that kind and built the first time the kind is
    // painted. A later change in what kindLook would return does not reach an entry already
    // stored.
    static std::map<std::string, Look> looks;
    const std::string code = codeOf(ctx.art);
    auto it = looks.find(code);
    // emplace returns a pair whose first member points at the new entry, so the iterator is usable
    // on both paths.
    if (it == looks.end()) it = looks.emplace(code, kindLook(code)).first;
    // Enemy art faces left at a positive scale, as their attack boxes do.
    paintFighter(ctx, "enemy/" + code, it->second, moveOf(code, ctx.anim), -1.0f, 1.3f);
}

// A part sits where its box is, in the actor's units.
zb::PointF partCentre(const zb::ArtContext& ctx) {
    // Following the collider's offset keeps the drawn part on the box that takes part in
    // collisions. Without a collider the part goes 0.6 to the left, the side enemies face, and 1.1
    // up.
    const auto* box = ctx.object.getComponent<zb::Collider2D>();
    return box ? zb::PointF{box->offset.x, box->offset.y} : zb::PointF{-0.6f, 1.1f};
}

void paintShield(const zb::ArtContext& ctx) {
    const Frame f = frameOf(ctx);
    const zb::PointF c = partCentre(ctx);
    // Both shield paths share this painter, so only the name inside the path separates gold from
    // steel blue.
    const bool boss = ctx.art.find("Boss") != std::string::npos;
    const Color face = boss ? Color::rgba(0.95f, 0.8f, 0.3f) : Color::rgba(0.55f, 0.6f, 0.72f);
    const Color rim = boss ? Color::rgba(0.6f, 0.4f, 0.1f) : Color::rgba(0.25f, 0.3f, 0.45f);
    // These are half sizes: the boss shield is 2.4 tall and 0.64 wide, the plain one 1.8 by 0.5.
    const float h = boss ? 1.2f : 0.9f, w = boss ? 0.32f : 0.25f;
    // The sides stop at 0.6 of h below the centre and then run to a point at the full h. A plain
    // shield centred at 1.1 has its top at 2.0, its lower corners at 0.56 and its tip at 0.2.
    poly(ctx.painter, f, {{c.x - w, c.y + h}, {c.x + w, c.y + h}, {c.x + w, c.y - h * 0.6f}, {c.x, c.y - h}, {c.x - w, c.y - h * 0.6f}},
         lit(ctx, rim, hitFlash(ctx)));
    // The face repeats the outline moved in by this much and is painted second, leaving the rim
    // visible around it. The tip moves in by 1.5 times as much, 0.105.
    const float i = 0.07f;
    poly(ctx.painter, f,
         {{c.x - w + i, c.y + h - i}, {c.x + w - i, c.y + h - i}, {c.x + w - i, c.y - h * 0.6f + i}, {c.x, c.y - h + i * 1.5f},
          {c.x - w + i, c.y - h * 0.6f + i}},
         lit(ctx, face, hitFlash(ctx)));
    // The boss in the middle passes 0 as its flash, so it keeps its colour while rim and face
    // react to a hit.
    blob(ctx.painter, f, c, w * 0.4f, w * 0.4f, lit(ctx, rim, 0.0f));
}

// Thudrin's ground slam: a shock ring racing out along the floor both ways.
void paintSlamCircle(const zb::ArtContext& ctx) {
    const Frame f = frameOf(ctx);
    const auto t = static_cast<float>(ctx.shownTime);
    // Reach starts at 1.0, grows by 14 per unit of shown time and stops at 5.5, at about t = 0.32.
    const float reach = std::min(5.5f, 1.0f + t * 14.0f);
    // The clamp holds full strength until about t = 0.13 and reaches zero at t = 0.8, so the ring
    // goes on fading after it has stopped growing.
    const float fade = clamp01(1.2f - t * 1.5f);
    // The ellipses need painter coordinates, hence at and px here; poly takes f and converts the
    // shards itself.
    const zb::PointF c = f.at(0.0f, 0.1f);
    ctx.painter.ellipse(c.x, c.y, f.px(reach), f.px(0.45f), Color::rgba(1.0f, 0.6f, 0.15f, 0.35f * fade));
    ctx.painter.ellipse(c.x, c.y, f.px(reach * 0.8f), f.px(0.3f), Color::rgba(1.0f, 0.85f, 0.4f, 0.45f * fade));
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 4; ++i) {
            // Shards trail the front by 0.6 each: at full reach they stand at 5.5, 4.9, 4.3 and
            // 3.7, mirrored on the other side. Their heights alternate between 0.5 and 0.7.
            const float x = static_cast<float>(side) * (reach - 0.6f * static_cast<float>(i));
            poly(ctx.painter, f, {{x - 0.2f, 0.0f}, {x, 0.5f + 0.2f * static_cast<float>(i % 2)}, {x + 0.2f, 0.0f}},
                 Color::rgba(0.5f, 0.42f, 0.35f, fade));
        }
    }
}

}  // namespace

// Builds a fresh Look on each call and bypasses the map in paintEnemy.
Look enemyLook(const std::string& code) { return kindLook(code); }

// The shield and circle paths also begin with "enemy/". They need their own entries because
// paintEnemy reduces "enemy/ShieldMan/shield" to "ShieldMan" and would draw the whole fighter in
// place of the part.
void registerEnemyArt() {
    zb::ArtRegistry::addWorld("enemy/", paintEnemy);
    zb::ArtRegistry::addWorld("enemy/ShieldMan/shield", paintShield);
    zb::ArtRegistry::addWorld("enemy/ShieldManBoss/shield", paintShield);
    zb::ArtRegistry::addWorld("enemy/Thudrin/circle", paintSlamCircle);
}

}  // namespace art
