/*
 * Draws the jointed fighters of the world and the helpers for colours, shapes and kept pictures
 * they rest on. paintFighter() is the main path: it lays the shadow, gets joint angles from
 * poseFor(), draws the fluttering parts live and then fetches the figure from the picture cache,
 * painting it only when needed. Shapes are given in fighter units with y upward and reach pixels
 * through a Frame. Inside a Batch they gather in one shared Mesh that goes out as a single draw
 * call, so drawing relies on file-wide mutable state and must stay on one thread.
 */
#include "app/art/WorldArt.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/WorldRenderer.h"

using zb::Color;
using zb::PointF;

void registerWorldArt() {
    art::registerBackgroundArt();
    art::registerHeroArt();
    art::registerEnemyArt();
    art::registerPickupArt();
    art::registerEffectArt();
}

namespace art {

Color mix(Color a, Color b, float t) {
    // Clamping here is what lets shade() and lit() pass weights above 1: the result stops at the
    // target colour.
    t = clamp01(t);
    return Color::rgba(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}

Color shade(Color c, float k) {
    if (k <= 1.0f) return Color::rgba(c.r * k, c.g * k, c.b * k, c.a);
    // The excess over 1 is the share of the way to white, so 1.2 goes a fifth of the way. White is
    // given the colour's own alpha so that lightening never changes transparency.
    return mix(c, Color::rgba(1, 1, 1, c.a), k - 1.0f);
}

Frame frameOf(const zb::ArtContext& ctx, float facing) {
    Frame f;
    f.origin = ctx.screen;
    f.ppu = ctx.pixelsPerUnit;
    // A negative facing mirrors the figure through the horizontal scale. The vertical scale loses
    // its sign below, so a flipped object is never drawn upside down.
    f.sx = ctx.scaleX * facing;
    f.sy = std::fabs(ctx.scaleY);
    return f;
}

float phase(const zb::ArtContext& ctx) {
    // Without a clip length there is nothing to divide by, so the pose stays at its start. A clip
    // that has run past its end holds phase 1.
    if (ctx.animDuration <= 0.0f) return 0.0f;
    return clamp01(static_cast<float>(ctx.animTime) / ctx.animDuration);
}

float hitFlash(const zb::ArtContext& ctx) {
    // Only states whose name ends in "Hit" flash. The length test must come first, because size()
    // - 3 would wrap round for a shorter name.
    if (ctx.stateDone || ctx.state.size() < 3 || ctx.state.compare(ctx.state.size() - 3, 3, "Hit") != 0) return 0.0f;
    // Fades from 1 to 0 in a fifth of a second: 0.05 seconds in, 0.75 is left.
    return clamp01(1.0f - static_cast<float>(ctx.stateTime) / 0.2f);
}

Color lit(const zb::ArtContext& ctx, Color c, float flash) {
    // A full flash goes 75 percent of the way to white, so some of the body's colours still show.
    // The white carries the tinted alpha, so a fading fighter does not turn solid when hit.
    return mix(c * ctx.tint, Color::rgba(1, 1, 1, c.a * ctx.tint.a), flash * 0.75f);
}

namespace {

// A fighter is some fifty small shapes. SDL's software renderer pays per draw call far more than
// per pixel for shapes that small, so while a fighter is drawn its shapes gather here and go out
// as one call (triangles keep their order, so the later shapes still cover the earlier ones).
class Mesh {
public:
    // The corners have to follow the outline in order, since the two triangles share the diagonal
    // from a to c.
    void quad(PointF a, PointF b, PointF c, PointF d, Color col) {
        const int i = base(col, {a, b, c, d});
        indices_.insert(indices_.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
    }
    void ellipse(PointF c, float rx, float ry, Color col, int segments) {
        const int centre = base(col, {c});
        // Emits one rim point more than there are segments; the last repeats the first, so the
        // closing triangle needs no special case.
        for (int k = 0; k <= segments; ++k) {
            const float a = 2.0f * kPi * static_cast<float>(k) / static_cast<float>(segments);
            vertices_.push_back({{c.x + std::cos(a) * rx, c.y + std::sin(a) * ry}, colour_, {0, 0}});
            // Rim point k sits at index centre + 1 + k, so this triangle joins the previous rim
            // point to the one just added.
            if (k > 0) indices_.insert(indices_.end(), {centre, centre + k, centre + k + 1});
        }
    }
    void polygon(const std::vector<PointF>& pts, Color col) {
        if (pts.size() < 3) return;
        // With no points, base() still sets the colour and tells where the next vertex will land.
        const int i = base(col, {});
        for (const PointF& q : pts) vertices_.push_back({{q.x, q.y}, colour_, {0, 0}});
        // A fan from the first point, which is right for convex outlines and for others only if
        // the first point sees the whole outline.
        for (int k = 1; k + 1 < static_cast<int>(pts.size()); ++k) indices_.insert(indices_.end(), {i, i + k, i + k + 1});
    }
    void flush(SDL_Renderer* r) {
        // Measuring runs on the same vertices that would be drawn, so the box cannot drift from
        // the picture.
        if (measuring_) {
            for (const SDL_Vertex& v : vertices_) {
                bounds_.x0 = std::min(bounds_.x0, v.position.x);
                bounds_.y0 = std::min(bounds_.y0, v.position.y);
                bounds_.x1 = std::max(bounds_.x1, v.position.x);
                bounds_.y1 = std::max(bounds_.y1, v.position.y);
            }
            // Without indices the draw below is skipped, while the clean-up after it still runs.
            indices_.clear();
        }
        if (!indices_.empty()) {
            // An all-opaque figure needs no blending, and unblended triangles fill several times faster.
            if (opaque_) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
            SDL_RenderGeometry(r, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                               static_cast<int>(indices_.size()));
            if (opaque_) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        }
        // Clearing keeps the vectors' storage, so the next fighter gathers without allocating
        // anew.
        vertices_.clear();
        indices_.clear();
        // The next batch starts out opaque again, until a translucent shape joins it.
        opaque_ = true;
    }

    // While measuring, flushes only note where the shapes reach (for a picture's box) and draw nothing.
    struct Bounds {
        // Starts inside out, so the first vertex sets all four sides. If x1 is still below x0
        // afterwards, nothing was gathered.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    };
    // Turning measuring off resets the bounds as well, so a caller must copy them before it does.
    void measure(bool on) {
        measuring_ = on;
        bounds_ = {};
    }
    const Bounds& bounds() const { return bounds_; }

private:
    // Starts a shape: sets its colour, adds the points given and returns the index of the first.
    // Indices count from the start of the whole mesh, not of the shape.
    int base(Color col, std::initializer_list<PointF> pts) {
        // Adding 0.5 rounds to the nearest byte instead of cutting off: 0.5 becomes 128.
        const auto b = [](float v) { return static_cast<Uint8>(clamp01(v) * 255.0f + 0.5f); };
        colour_ = SDL_Color{b(col.r), b(col.g), b(col.b), b(col.a)};
        // The mesh goes out in one call with one blend mode, so a single translucent shape makes
        // the whole batch blended.
        opaque_ = opaque_ && colour_.a == 255;
        const int i = static_cast<int>(vertices_.size());
        for (const PointF& q : pts) vertices_.push_back({{q.x, q.y}, colour_, {0, 0}});
        return i;
    }
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SDL_Color colour_{};
    bool opaque_ = true;
    bool measuring_ = false;
    Bounds bounds_;
};

// Null outside a Batch. limb(), blob() and poly() test it to choose between the mesh and direct
// painter calls.
Mesh* gathering = nullptr;
Mesh sharedMesh;

// Rounder as it grows: a radius of 10 pixels gets 13 segments, and 64 reaches the limit of 40.
int segmentsFor(float radius) { return std::clamp(static_cast<int>(radius * 0.5f) + 8, 8, 40); }

}  // namespace

// Only the Batch that finds no gathering under way is the outer one; nested ones add to the same
// mesh and leave the flush to it.
Batch::Batch(zb::Painter& p) : painter_(p), outer_(gathering == nullptr) { gathering = &sharedMesh; }

Batch::~Batch() {
    if (!outer_) return;
    gathering = nullptr;
    // Gathered shapes reach the renderer only here, so a direct painter call made while the Batch
    // lives ends up beneath them.
    sharedMesh.flush(painter_.sdl());
}

// Only the end b is rounded. The start is left square, so chained limbs should begin where the
// previous one ended, under its round cap.
void limb(zb::Painter& p, const Frame& f, PointF a, PointF b, float thick, Color c) {
    const PointF sa = f.at(a.x, a.y), sb = f.at(b.x, b.y);
    const float t = f.px(thick);
    if (!gathering) {
        p.line(sa, sb, t, c);
        p.circle(sb.x, sb.y, t * 0.5f, c, 10);
        return;
    }
    const float dx = sb.x - sa.x, dy = sb.y - sa.y, len = std::sqrt(dx * dx + dy * dy);
    // A limb of no length has no direction to divide by; its round end is still drawn below.
    if (len > 0.0001f) {
        // The normal of the limb, half a thickness long, gives the offset to either side.
        const float nx = -dy / len * t * 0.5f, ny = dx / len * t * 0.5f;
        gathering->quad({sa.x + nx, sa.y + ny}, {sb.x + nx, sb.y + ny}, {sb.x - nx, sb.y - ny}, {sa.x - nx, sa.y - ny}, c);
    }
    gathering->ellipse(sb, t * 0.5f, t * 0.5f, c, 8);
}

void blob(zb::Painter& p, const Frame& f, PointF centre, float rx, float ry, Color c) {
    const PointF s = f.at(centre.x, centre.y);
    if (gathering) {
        // The radii are scaled but not turned, so an ellipse keeps level axes even on a figure
        // that is falling over. The larger radius decides how many segments it gets.
        gathering->ellipse(s, f.px(rx), f.px(ry), c, segmentsFor(f.px(std::max(rx, ry))));
    } else {
        p.ellipse(s.x, s.y, f.px(rx), f.px(ry), c);
    }
}

void poly(zb::Painter& p, const Frame& f, std::initializer_list<PointF> pts, Color c) {
    std::vector<PointF> out;
    out.reserve(pts.size());
    for (const PointF& q : pts) out.push_back(f.at(q.x, q.y));
    if (gathering) {
        gathering->polygon(out, c);
    } else {
        p.polygon(out, c);
    }
}

void shadow(const zb::ArtContext& ctx, float width) {
    // The shadow stays on the ground under a jump (the drawing rises by the clip's root curve) and
    // shrinks as the body rises, in steps of a 32nd so that it is one of a few kept pictures.
    float rise = 0.0f;
    if (const auto* skel = ctx.object.getComponent<zb::SkeletonAnimation>()) rise = skel->rootOffset().y * std::fabs(ctx.scaleY);
    // A rise of 1 gives 32 / 1.4 = 22.9, rounded to 23, so k is 23/32. Rising less than zero
    // counts as standing.
    const float k = std::round(32.0f / (1.0f + 0.4f * std::max(0.0f, rise))) / 32.0f;
    // A whole number of pixels, so that the id can hold the width exactly.
    const float w = std::round(width * ctx.pixelsPerUnit * std::fabs(ctx.scaleY) * k);
    zb::ArtContext at = ctx;
    // Screen y grows downward, so adding the rise brings the shadow back from the lifted body to
    // the ground.
    at.screen = {std::round(ctx.screen.x), std::round(ctx.screen.y + rise * ctx.pixelsPerUnit)};
    const float rx = w * 0.5f, ry = w * 0.12f;
    // The id carries the width and the shrink step, which fix both the radii and the darkness. The
    // box leaves two pixels round the ellipse for its edge.
    steadyPicture(at, "shadow/" + std::to_string(static_cast<int>(w)) + "/" + std::to_string(static_cast<int>(k * 32.0f)),
                  -rx - 2.0f, -ry - 2.0f, rx + 2.0f, ry + 2.0f, [rx, ry, k](const zb::ArtContext& c) {
                      c.painter.ellipse(c.screen.x, c.screen.y, rx, ry, Color::rgba(0, 0, 0, 0.28f * k));
                  });
}

namespace {

// Red goes in the top byte and alpha in the lowest, so opaque red is 0xFF0000FF. As part of the
// cache key, it lets tints that round to the same bytes share a picture.
std::uint32_t packed(Color c) {
    const auto b = [](float v) { return static_cast<std::uint32_t>(clamp01(v) * 255.0f + 0.5f); };
    return b(c.r) << 24 | b(c.g) << 16 | b(c.b) << 8 | b(c.a);
}

// A picture in a box about an origin, asked for in pixels relative to the origin.
void cachedAt(const zb::ArtContext& ctx, const std::string& id, const std::function<SDL_Rect()>& box,
              const std::function<void(const zb::ArtContext&)>& paint) {
    // The cache supplies its own origin; the copy changes only that, so scale, tint and object
    // stay those of the caller.
    const auto inTarget = [&](const SDL_FRect& origin, double) {
        zb::ArtContext local = ctx;
        local.screen = {origin.x, origin.y};
        paint(local);
    };
    // Copies land on whole pixels; a window scaled away from the canvas would blur them.
    const bool kept = ctx.painter.textScale() == 1.0f &&
                      ctx.painter.poses().drawSteady(static_cast<int>(ctx.screen.x), static_cast<int>(ctx.screen.y),
                                                     packed(ctx.tint), id, box, inTarget);
    // Reached when the window is scaled, where the test above skips the cache, and when
    // drawSteady() reports that it did not draw. The same painter then draws straight to the
    // screen.
    if (!kept) paint(ctx);
}

}  // namespace

// The id must name everything the paint function depends on apart from the tint, which is part of
// the key already. Otherwise one picture would stand in for another.
void steadyPicture(const zb::ArtContext& ctx, const std::string& id, float left, float top, float right, float bottom,
                   const std::function<void(const zb::ArtContext&)>& paint) {
    cachedAt(ctx, id, [&] {
        // Edges round outward, with one pixel to spare: -10.5 to 10.5 starts at -11 and becomes 11
        // + 11 + 1 = 23 wide.
        const int x0 = static_cast<int>(std::floor(left)), y0 = static_cast<int>(std::floor(top));
        return SDL_Rect{x0, y0, static_cast<int>(std::ceil(right)) - x0 + 1, static_cast<int>(std::ceil(bottom)) - y0 + 1};
    }, paint);
}

namespace {

// Searching backward from position 0 can match only at the start, so the rest of the string is not
// scanned.
bool starts(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Wind-up, strike and recovery of one blow over its phase: a player reads the wind-up and knows a
// hit is coming.
struct Blow {
    // Weights that the poses multiply their angles by; they overlap briefly, so the body flows
    // from one into the other.
    float windup, strike;
};
Blow blowAt(float p, float strikeAt = 0.32f) {
    // With strikeAt 0.32 the wind-up builds until phase 0.32 and is released by 0.40.
    const float w = smooth(p / strikeAt) * (1.0f - smooth((p - strikeAt) / 0.08f));
    // The strike sets in slightly before the wind-up ends, from 0.28 to 0.38 by default. Recovery
    // runs from 0.62 to 0.92 whatever strikeAt is, so a late strike is held for a shorter time.
    const float k = smooth((p - strikeAt + 0.04f) / 0.1f) * (1.0f - smooth((p - 0.62f) / 0.3f));
    return {w, k};
}

// The stance that poseFor() starts from. Angles are in radians; what a clip does not set keeps
// these values, and an unknown clip name shows just this stance.
void guard(Pose& q) {
    q.shoulderF = 0.9f;
    q.elbowF = 1.9f;
    q.shoulderB = 0.6f;
    q.elbowB = 2.0f;
    q.hipF = 0.25f;
    q.kneeF = 0.3f;
    q.hipB = -0.25f;
    q.kneeB = 0.25f;
}

}  // namespace

// p is the clip's phase from 0 to 1 and drives the moves; time drives only the breathing.
// paintFighter() relies on that split when it builds its cache id.
Pose poseFor(const std::string& anim, float p, double time) {
    Pose q;
    const float breathe = std::sin(static_cast<float>(time) * 2.6f);
    guard(q);
    if (anim.empty() || anim == "idle" || anim == "fly") {
        q.crouch = 0.04f + 0.025f * breathe;
        q.shoulderF += 0.05f * breathe;
    } else if (anim == "move") {
        const float s = std::sin(2.0f * kPi * p), c = std::cos(2.0f * kPi * p);
        // The hips swing in opposition and each arm swings against the leg of its own side, as in
        // a natural walk.
        q.hipF = 0.55f * s;
        q.hipB = -0.55f * s;
        q.kneeF = 0.15f + 0.55f * clamp01(-c);
        q.kneeB = 0.15f + 0.55f * clamp01(c);
        q.shoulderF = 0.5f - 0.45f * s;
        q.shoulderB = 0.1f + 0.45f * s;
        q.elbowF = q.elbowB = 1.5f;
        q.lean = 0.12f;
        // The cosine is largest when the legs pass each other, so the body is highest there and
        // lowest at full stride.
        q.lift = 0.05f * std::fabs(c);
    } else if (anim == "punch1" || anim == "attack" || anim == "punch2") {
        const Blow b = blowAt(p);
        const bool back = anim == "punch2";
        // The references pick the arm, so one set of formulas serves both fists; "punch2" strikes
        // with the back one.
        float& sh = back ? q.shoulderB : q.shoulderF;
        float& el = back ? q.elbowB : q.elbowF;
        // An angle of 0 hangs down and larger ones swing forward and up. "attack" winds up to 0.9
        // + 1.8 = 2.7, nearly overhead, while a punch draws back to 0.09. Both strike at 1.65,
        // about level.
        sh = 0.9f + 0.9f * b.windup * (anim == "attack" ? 2.0f : -0.9f) + 0.75f * b.strike;
        // The elbow opens from 1.9 to 0.15, so the arm is almost straight at the blow.
        el = 1.9f - 1.75f * b.strike;
        q.lean = -0.18f * b.windup + 0.28f * b.strike;
        q.hipF = 0.25f + 0.25f * b.strike;
        q.weaponSwing = b.strike;
        q.crouch = 0.05f + 0.06f * b.strike;
    } else if (anim == "punch3") {
        // An uppercut: down low, then up through the chin.
        const Blow b = blowAt(p, 0.36f);
        q.crouch = 0.2f * b.windup;
        q.lift = 0.15f * b.strike;
        q.shoulderF = 0.6f - 0.4f * b.windup + 2.1f * b.strike;
        q.elbowF = 1.6f - 1.0f * b.strike;
        q.lean = 0.15f * b.windup - 0.12f * b.strike;
        q.weaponSwing = b.strike;
    } else if (anim == "punchCombo") {
        // The finisher: a deep coil, then a flying kick with both fists thrown after it.
        const Blow b = blowAt(p, 0.42f);
        q.crouch = 0.25f * b.windup;
        q.lift = 0.3f * b.strike;
        q.lean = 0.2f * b.windup - 0.25f * b.strike;
        q.hipF = 0.25f + 1.3f * b.strike;
        q.kneeF = 0.3f - 0.25f * b.strike;
        q.hipB = -0.25f - 0.3f * b.strike;
        q.shoulderF = 0.9f - 0.8f * b.windup + 0.7f * b.strike;
        q.elbowF = 1.9f - 1.6f * b.strike;
        q.shoulderB = 0.6f + 0.9f * b.strike;
        q.elbowB = 2.0f - 1.5f * b.strike;
        q.streak = b.strike;
        q.weaponSwing = b.strike;
    } else if (anim == "jump") {
        const float tuck = bump(p, 0.05f, 0.95f);
        q.hipF = 0.25f + 1.0f * tuck;
        q.kneeF = 0.3f + 1.5f * tuck;
        q.hipB = -0.25f + 0.7f * tuck;
        q.kneeB = 0.25f + 1.4f * tuck;
        q.shoulderF = 0.9f + 1.4f * tuck;
        q.shoulderB = 0.6f + 1.2f * tuck;
        q.elbowF = q.elbowB = 1.9f - 1.2f * tuck;
    } else if (anim == "sortRotation" || anim == "longRotation") {
        // A whirl: the body turns on itself with the arms flung out.
        const float turns = anim == "longRotation" ? 3.0f : 2.0f;
        // The cosine acts as the figure's apparent width: 1 faces forward, 0 is edge-on and
        // negative shows the other side. buildOf() turns it into a horizontal squash.
        q.spin = std::cos(2.0f * kPi * turns * p);
        q.shoulderF = q.shoulderB = 1.6f;
        q.elbowF = q.elbowB = 0.2f;
        q.hipF = 0.35f;
        q.hipB = -0.35f;
        q.streak = bump(p, 0.0f, 1.0f) * 0.6f;
        q.weaponSwing = 1.0f;
    } else if (anim == "dash") {
        q.lean = 0.5f;
        q.crouch = 0.12f;
        q.hipF = 0.9f;
        q.kneeF = 0.6f;
        q.hipB = -0.9f;
        q.kneeB = 0.3f;
        q.shoulderF = 1.3f;
        q.elbowF = 0.8f;
        q.shoulderB = -0.8f;
        q.elbowB = 0.3f;
        q.streak = 1.0f - p * 0.6f;
    } else if (anim == "hit") {
        // Thrown back by the blow, then finding the feet again.
        const float k = 1.0f - smooth(p);
        q.lean = -0.45f * k;
        q.push = 0.35f * k;
        // These mixes lead back to the values of guard() or close to them, so the change to the
        // next clip does not jump.
        q.shoulderF = 1.4f * k + 0.9f * (1 - k);
        q.shoulderB = 1.8f * k + 0.6f * (1 - k);
        q.elbowF = q.elbowB = 0.6f + 1.2f * (1 - k);
        q.hipF = 0.45f * k + 0.25f;
    } else if (anim == "die" || anim == "dead") {
        const float k = smooth(p / 0.55f);
        // The fall is complete at 55 percent of the clip, after which the body lies still. It
        // stops at 1.45 radians, about 83 degrees, just short of flat.
        q.fall = -1.45f * k;
        q.push = 0.6f * k;
        q.lift = 0.15f * k;  // lying on the ground, not through it
        q.shoulderF = 2.0f * k + 0.9f * (1 - k);
        q.shoulderB = 2.4f * k;
        q.elbowF = q.elbowB = 0.4f;
        q.hipF = 0.3f * k;
        q.kneeF = 0.2f;
    } else if (anim == "start") {
        // The entrance: landing in a crouch, then rising to guard with a fist raised.
        const float land = 1.0f - smooth(p / 0.4f);
        q.crouch = 0.35f * land;
        q.shoulderF = 0.9f + 1.5f * bump(p, 0.4f, 1.0f);
        q.elbowF = 1.0f;
    } else if (anim == "awk" || starts(anim, "skill")) {
        // The heavier moves strike at 0.45 instead of 0.3 and so give a longer warning.
        const Blow b = blowAt(p, anim == "skill4" || anim == "awk" ? 0.45f : 0.3f);
        q.glow = anim == "awk" ? bump(p, 0.0f, 1.0f) : 0.6f * b.windup + b.strike * 0.4f;
        if (anim == "skill1") {
            // A flurry: fists alternating fast.
            const float s = std::sin(p * kPi * 14.0f);
            // Seven full swings in the clip. The arms use opposite signs, so one elbow is at its
            // straightest when the other is most bent.
            q.shoulderF = 1.3f + 0.3f * s;
            q.elbowF = 0.5f + 0.6f * (1 - s);
            q.shoulderB = 1.3f - 0.3f * s;
            q.elbowB = 0.5f + 0.6f * (1 + s);
            q.lean = 0.2f;
            q.streak = 0.5f;
        } else if (anim == "skill3" || anim == "skill2") {
            // Both hands thrust out: the blast leaves from them.
            q.shoulderF = 0.9f + 0.7f * b.strike - 0.5f * b.windup;
            q.shoulderB = 0.7f + 0.85f * b.strike - 0.4f * b.windup;
            q.elbowF = q.elbowB = 1.9f - 1.7f * b.strike;
            q.lean = -0.2f * b.windup + 0.2f * b.strike;
            q.crouch = 0.1f;
        } else {
            // Arms raised to gather, then a slam to the ground.
            q.shoulderF = 2.9f * b.windup + 1.0f * b.strike + 0.9f * (1 - b.windup - b.strike);
            q.shoulderB = 2.7f * b.windup + 0.8f * b.strike;
            q.elbowF = q.elbowB = 0.4f;
            q.lift = 0.2f * b.windup;
            q.crouch = 0.25f * b.strike;
            q.lean = 0.35f * b.strike;
        }
        q.weaponSwing = b.strike;
    }
    return q;
}

namespace {

// Angles count from straight down toward the front: 0 gives (0, -1), a quarter turn (1, 0). Limbs
// and weapons all hang from this convention.
PointF dir(float angle, float length) { return {std::sin(angle) * length, -std::cos(angle) * length}; }
PointF add(PointF a, PointF b) { return {a.x + b.x, a.y + b.y}; }

void drawGear(zb::Painter& p, const Frame& f, const Look& look, PointF hand, float armAngle, Color metal,
              Color grip, float s) {
    using G = Look::Gear;
    // Adding 1.57 turns a quarter circle across the weapon and adding pi points back toward the
    // grip. Lengths are multiplied by s, so a weapon grows with its bearer.
    const float a = armAngle;  // the blade points along the forearm
    switch (look.gear) {
        case G::Fists:
            break;
        case G::Gloves:
            blob(p, f, hand, 0.13f * s, 0.12f * s, look.accent);
            break;
        case G::Blade:
        case G::Dagger: {
            const float len = (look.gear == G::Blade ? 1.1f : 0.5f) * s;
            const PointF tip = add(hand, dir(a, len));
            limb(p, f, hand, tip, 0.09f * s, metal);
            // The crossguard is one limb laid across the hand, 0.12 to either side.
            limb(p, f, add(hand, dir(a + 1.57f, 0.12f * s)), add(hand, dir(a - 1.57f, 0.12f * s)), 0.06f * s, grip);
            break;
        }
        case G::Cleaver:
        case G::Axe: {
            const PointF top = add(hand, dir(a, 0.75f * s));
            limb(p, f, hand, top, 0.07f * s, grip);
            // The head is a square patch 0.35 long that hangs to one side of the handle, starting
            // at its top.
            const PointF b1 = add(top, dir(a + 1.57f, 0.35f * s)), b2 = add(add(top, dir(a + kPi, 0.35f * s)),
                                                                           dir(a + 1.57f, 0.35f * s));
            poly(p, f, {top, b1, b2, add(top, dir(a + kPi, 0.35f * s))}, metal);
            break;
        }
        case G::Wrench: {
            const PointF top = add(hand, dir(a, 0.7f * s));
            limb(p, f, hand, top, 0.1f * s, metal);
            blob(p, f, top, 0.16f * s, 0.16f * s, metal);
            blob(p, f, add(top, dir(a, 0.08f * s)), 0.07f * s, 0.07f * s, look.dark);
            break;
        }
        case G::Spear: {
            // The shaft reaches 0.9 behind the hand and 1.6 ahead of it, so the spear is held
            // along its length and not at its end.
            const PointF back = add(hand, dir(a + kPi, 0.9f * s)), tip = add(hand, dir(a, 1.6f * s));
            limb(p, f, back, tip, 0.07f * s, grip);
            poly(p, f, {add(tip, dir(a + 1.57f, 0.1f * s)), add(tip, dir(a, 0.4f * s)), add(tip, dir(a - 1.57f, 0.1f * s))},
                 metal);
            break;
        }
        case G::Hammer: {
            const PointF top = add(hand, dir(a, 1.0f * s));
            limb(p, f, add(hand, dir(a + kPi, 0.2f * s)), top, 0.1f * s, grip);
            const PointF h1 = add(top, dir(a + 1.57f, 0.4f * s)), h2 = add(top, dir(a - 1.57f, 0.4f * s));
            // The head is a short limb laid across the handle, 0.8 long and 0.45 thick.
            limb(p, f, h1, h2, 0.45f * s, metal);
            break;
        }
        case G::Staff: {
            const PointF back = add(hand, dir(a + kPi, 0.7f * s)), top = add(hand, dir(a, 0.8f * s));
            limb(p, f, back, top, 0.07f * s, grip);
            blob(p, f, top, 0.15f * s, 0.15f * s, look.accent);
            blob(p, f, top, 0.07f * s, 0.07f * s, Color::rgba(1, 1, 1, 0.8f));
            break;
        }
        case G::Claws:
            for (int i = -1; i <= 1; ++i) {
                limb(p, f, hand, add(hand, dir(a + 0.35f * static_cast<float>(i), 0.35f * s)), 0.05f * s, metal);
            }
            break;
        case G::Stinger: {
            const PointF tip = add(hand, dir(a, 0.9f * s));
            poly(p, f, {add(hand, dir(a + 1.57f, 0.1f * s)), tip, add(hand, dir(a - 1.57f, 0.1f * s))}, metal);
            break;
        }
    }
}

}  // namespace

namespace {

// A fighter's frame and the joints both of its layers hang from.
struct Build {
    // Computed afresh by both layers from the same inputs, which is what keeps the cape and the
    // headband's ends attached to the figure.
    Frame f;
    float H, legLen, thigh, shin, torso, headR, upper, fore, limbW, s, lean;
    PointF hip, neck, headC, shoulder;
};

Build buildOf(const zb::ArtContext& ctx, const Look& look, const Pose& pose, float facing) {
    Build b;
    b.f = frameOf(ctx, facing);
    b.H = look.height;
    b.legLen = b.H * look.legShare;
    // Thigh and shin add up to slightly more than the leg. In guard the front leg reaches 0.52 *
    // cos 0.25 + 0.5 * cos 0.05, about 1.00 of it, so the bent leg still stands on the ground.
    b.thigh = b.legLen * 0.52f;
    b.shin = b.legLen * 0.5f;
    b.torso = b.H * 0.33f;
    b.headR = b.H * 0.11f * look.headSize;
    b.upper = b.H * 0.17f;
    b.fore = b.H * 0.16f;
    b.limbW = b.H * 0.075f * look.bulk;
    b.s = b.H / 2.0f;  // gear is sized for a two-unit fighter

    // A spin squashes the figure about its middle; past the turn it shows its other side.
    b.f.sx *= (std::fabs(pose.spin) < 0.15f ? 0.15f : std::fabs(pose.spin)) * (pose.spin < 0 ? -1.0f : 1.0f);
    b.f.dx = -pose.push;
    b.f.dy = pose.lift;
    // The fall turns the whole frame about height 0, so the figure topples from its feet and not
    // about its middle.
    b.f.rot = pose.fall;
    b.f.pivotY = 0.0f;

    // The crouch lowers the hip only. The feet are not solved for; they end up where the pose's
    // hip and knee angles lead.
    b.hip = {0.0f, b.legLen - pose.crouch};
    b.lean = pose.lean + look.hunch;
    // The lean is measured from upright, so sine gives the forward part and cosine the height, and
    // the torso keeps its length at any lean.
    b.neck = add(b.hip, {std::sin(b.lean) * b.torso, std::cos(b.lean) * b.torso});
    b.headC = add(b.neck, {std::sin(b.lean) * b.headR * 1.1f + b.headR * 0.15f, std::cos(b.lean) * b.headR * 1.05f});
    b.shoulder = add(b.neck, {-std::sin(b.lean) * 0.06f, -0.06f});
    return b;
}

Color litFor(const zb::ArtContext& ctx, const Pose& pose, Color col, float flash) {
    // A full glow counts as a quarter of a flash, which lit() turns into about 19 percent white.
    return lit(ctx, col, flash + pose.glow * 0.25f);
}

}  // namespace

void drawFighter(const zb::ArtContext& ctx, const Look& look, const Pose& pose, float facing, float flash) {
    // The layer behind must go first, since the figure is meant to cover the roots of the cape,
    // tail and headband ends.
    drawFighterBehind(ctx, look, pose, facing, flash);
    drawFighterFigure(ctx, look, pose, facing, flash);
}

// Holds the parts that move with ctx.time. They are drawn anew on each call and kept out of the
// cached figure, which would otherwise freeze them.
void drawFighterBehind(const zb::ArtContext& ctx, const Look& look, const Pose& pose, float facing, float flash) {
    zb::Painter& p = ctx.painter;
    const Build b = buildOf(ctx, look, pose, facing);
    const Frame& f = b.f;
    const float H = b.H, s = b.s, headR = b.headR;
    const Color accent = litFor(ctx, pose, look.accent, flash), dark = litFor(ctx, pose, look.dark, flash);

    // Three speed lines trail behind at 0.3, 0.5 and 0.7 of the height, the higher ones further
    // back and longer.
    if (pose.streak > 0.05f) {
        for (int i = 0; i < 3; ++i) {
            const float y = H * (0.3f + 0.2f * static_cast<float>(i));
            limb(p, f, {-0.4f - 0.2f * static_cast<float>(i), y}, {-1.4f - 0.3f * static_cast<float>(i), y}, 0.05f,
                 Color::rgba(1, 1, 1, 0.45f * pose.streak));
        }
    }
    if (pose.glow > 0.05f) {
        // Energy gathering: a bright rim and a faint fill, not a muddy cloud over the scenery.
        blob(p, f, {0.0f, H * 0.55f}, H * 0.45f, H * 0.6f, look.aura.withAlpha(0.18f * pose.glow));
        const PointF mid = f.at(0.0f, H * 0.55f);
        // At 20 radians a second the ring swells about three times a second, by 6 percent either
        // way.
        const float pulse = 1.0f + 0.06f * std::sin(static_cast<float>(ctx.time) * 20.0f);
        p.ring(mid.x, mid.y, f.px(H * 0.5f) * pulse, f.px(0.06f), mix(look.aura, Color::rgba(1, 1, 1), 0.3f).withAlpha(0.7f * pose.glow), 32);
    }
    // Opened only after the streaks and the glow: these are translucent and would make the whole
    // batch blended, and the ring goes straight to the painter, so a gathered glow would land on
    // top of it.
    const Batch batch(p);
    if (look.cape) {
        poly(p, f, {add(b.shoulder, {0.05f, 0.0f}), add(b.shoulder, {-0.15f, 0.02f}),
                    {-0.55f - 0.2f * pose.streak, 0.25f + 0.1f * std::sin(static_cast<float>(ctx.time) * 3.0f)},
                    {-0.05f, 0.3f}},
             shade(accent, 0.7f));
    }
    if (look.tail) {
        limb(p, f, {-0.05f, b.hip.y}, {-0.6f, b.hip.y - 0.2f + 0.1f * std::sin(static_cast<float>(ctx.time) * 4.0f)},
             0.12f * s, dark);
    }
    if (look.headband) {
        // The band's trailing ends flutter; the band round the brow is part of the figure.
        const float flutter = 0.25f * std::sin(static_cast<float>(ctx.time) * 7.0f);
        // The same point as the knot in drawFighterFigure(); change both together or the ends come
        // loose from the band.
        const PointF knot = add(b.headC, {-headR * 0.95f, headR * 0.38f});
        limb(p, f, knot, add(knot, {-headR * 1.3f, headR * (-0.2f + flutter)}), 0.06f * s, accent);
        limb(p, f, knot, add(knot, {-headR * 1.1f, headR * (-0.65f + flutter)}), 0.06f * s, accent);
    }
}

// This layer is cached, so it must not read ctx.time or anything else missing from the id in
// paintFighter(). It paints from the far side to the near: far limbs, torso, head, then near leg
// and near arm.
void drawFighterFigure(const zb::ArtContext& ctx, const Look& look, const Pose& pose, float facing, float flash) {
    zb::Painter& p = ctx.painter;
    const Build g = buildOf(ctx, look, pose, facing);
    const Frame& f = g.f;
    const float H = g.H, thigh = g.thigh, shin = g.shin, headR = g.headR, upper = g.upper, fore = g.fore,
                limbW = g.limbW, s = g.s, lean = g.lean;
    const PointF hip = g.hip, neck = g.neck, headC = g.headC, shoulder = g.shoulder;

    const auto c = [&](Color col) { return litFor(ctx, pose, col, flash); };
    const Color skin = c(look.skin), top = c(look.top), bottom = c(look.bottom), accent = c(look.accent),
                dark = c(look.dark);

    // Everything here is small shapes: one draw call for the whole figure.
    const Batch batch(p);

    const auto leg = [&](float hipA, float kneeA, Color col, Color boot) {
        const PointF knee = add(hip, dir(hipA, thigh));
        // The knee is subtracted, so a positive value bends the shin backward; the elbow below is
        // added and bends the forearm forward.
        const PointF foot = add(knee, dir(hipA - kneeA, shin));
        limb(p, f, hip, knee, limbW * 1.25f, col);
        limb(p, f, knee, foot, limbW * 1.1f, col);
        blob(p, f, add(foot, {0.1f * s, -0.02f}), 0.17f * s, 0.07f * s, boot);
    };
    const auto arm = [&](float shA, float elA, Color sleeve, Color hand, bool holds) {
        // Arms are measured from the leaning torso and swing with it, while legs are measured from
        // the vertical.
        const PointF elbow = add(shoulder, dir(lean + shA, upper));
        const float foreA = lean + shA + elA;
        const PointF wrist = add(elbow, dir(foreA, fore));
        limb(p, f, shoulder, elbow, limbW, sleeve);
        limb(p, f, elbow, wrist, limbW * 0.9f, hand);
        blob(p, f, wrist, limbW * 0.75f, limbW * 0.75f, hand);
        // Only the near arm holds gear, so the weapon is drawn last and lies over the body.
        if (holds) drawGear(p, f, look, wrist, foreA, c(Color::rgba(0.82f, 0.84f, 0.9f)), dark, s);
    };

    // The far side first, a shade darker so the near limbs read in front.
    arm(pose.shoulderB, pose.elbowB, shade(top, 0.7f), shade(skin, 0.8f), false);
    leg(pose.hipB, pose.kneeB, shade(bottom, 0.7f), shade(dark, 0.8f));

    // Torso: a tapered block from hips to shoulders.
    const float shW = H * 0.14f * look.bulk, hipW = H * 0.1f * look.bulk;
    // A unit vector across the spine, (1, 0) when upright, so shoulders and hips stay square to a
    // leaning torso.
    const PointF side{std::cos(lean), -std::sin(lean)};
    poly(p, f,
         {{hip.x - side.x * hipW, hip.y - side.y * hipW}, {hip.x + side.x * hipW, hip.y + side.y * hipW},
          {neck.x + side.x * shW, neck.y + side.y * shW}, {neck.x - side.x * shW, neck.y - side.y * shW}},
         top);
    if (look.skirt) {
        poly(p, f, {{hip.x - hipW * 1.4f, hip.y - 0.35f * s}, {hip.x + hipW * 1.6f, hip.y - 0.35f * s},
                    {hip.x + hipW, hip.y + 0.08f}, {hip.x - hipW, hip.y + 0.08f}},
             bottom);
    }
    if (look.belt) limb(p, f, {hip.x - hipW, hip.y + 0.05f}, {hip.x + hipW, hip.y + 0.05f}, 0.09f * s, accent);
    if (look.spikes) {
        for (int i = 0; i < 3; ++i) {
            // The spikes sit at 25, 50 and 75 percent of the way from hip to neck, on the back
            // edge of the torso.
            const float t = 0.25f + 0.25f * static_cast<float>(i);
            const PointF b{hip.x + (neck.x - hip.x) * t - side.x * shW, hip.y + (neck.y - hip.y) * t - side.y * shW};
            poly(p, f, {add(b, {0.0f, 0.1f * s}), add(b, {-0.3f * s, 0.05f * s}), add(b, {0.0f, -0.1f * s})}, accent);
        }
    }

    // Head and what it wears.
    using Hd = Look::Head;
    const Color eye = c(look.eye);
    // The long hair goes down before the head, which then covers its front. The switch below adds
    // the hair on top of the head for both of these.
    if (look.head == Hd::LongHair || look.head == Hd::Crown) {
        poly(p, f, {add(headC, {-headR * 0.9f, headR * 0.5f}), add(headC, {0.2f * headR, headR * 0.9f}),
                    add(headC, {-headR * 0.6f, -headR * 3.0f}), add(headC, {-headR * 1.6f, -headR * 2.2f})},
             dark);
    }
    blob(p, f, headC, headR, headR * 1.05f, look.head == Hd::Skull ? c(Color::rgba(0.9f, 0.9f, 0.82f)) : skin);
    switch (look.head) {
        case Hd::Hair:
        case Hd::LongHair:
            poly(p, f, {add(headC, {-headR * 1.05f, 0.1f * headR}), add(headC, {headR * 0.9f, headR * 0.55f}),
                        add(headC, {headR * 0.2f, headR * 1.2f}), add(headC, {-headR * 0.9f, headR * 0.9f})},
                 dark);
            break;
        case Hd::Hood:
            poly(p, f, {add(headC, {-headR * 1.2f, -headR * 1.1f}), add(headC, {headR * 0.9f, headR * 0.1f}),
                        add(headC, {headR * 0.2f, headR * 1.3f}), add(headC, {-headR * 1.4f, headR * 0.6f})},
                 top);
            break;
        case Hd::Helmet:
            poly(p, f, {add(headC, {-headR * 1.1f, -headR * 0.1f}), add(headC, {headR * 1.1f, -headR * 0.1f}),
                        add(headC, {headR * 0.8f, headR * 1.2f}), add(headC, {-headR * 0.9f, headR * 1.2f})},
                 accent);
            limb(p, f, add(headC, {0.1f * headR, headR * 0.05f}), add(headC, {headR * 1.0f, headR * 0.05f}),
                 0.05f * s, dark);
            break;
        case Hd::Horns:
            poly(p, f, {add(headC, {0.1f, headR * 0.7f}), add(headC, {0.5f * headR, headR * 0.9f}),
                        add(headC, {headR * 0.9f, headR * 2.0f})},
                 accent);
            poly(p, f, {add(headC, {-0.5f * headR, headR * 0.7f}), add(headC, {-0.1f * headR, headR * 0.9f}),
                        add(headC, {-headR * 0.6f, headR * 2.1f})},
                 shade(accent, 0.8f));
            break;
        case Hd::Crown:
            poly(p, f, {add(headC, {-headR * 1.05f, 0.1f * headR}), add(headC, {headR * 0.9f, headR * 0.55f}),
                        add(headC, {headR * 0.2f, headR * 1.2f}), add(headC, {-headR * 0.9f, headR * 0.9f})},
                 dark);
            poly(p, f, {add(headC, {-headR * 0.6f, headR * 0.85f}), add(headC, {headR * 0.5f, headR * 0.85f}),
                        add(headC, {headR * 0.45f, headR * 1.45f}), add(headC, {0.0f, headR * 1.1f}),
                        add(headC, {-headR * 0.55f, headR * 1.45f})},
                 accent);
            break;
        case Hd::Skull:
        case Hd::Bare:
            break;
    }
    if (look.beard) {
        poly(p, f, {add(headC, {-headR * 0.15f, -headR * 0.15f}), add(headC, {headR * 0.95f, -headR * 0.2f}),
                    add(headC, {headR * 0.7f, -headR * 0.95f}), add(headC, {-headR * 0.1f, -headR * 0.85f})},
             dark);
    }
    if (look.headband) {
        const PointF knot = add(headC, {-headR * 0.95f, headR * 0.38f});
        limb(p, f, knot, add(headC, {headR * 0.98f, headR * 0.48f}), 0.1f * s, accent);
    }
    // The eye looks forward, so a turned actor reads as turned.
    blob(p, f, add(headC, {headR * 0.5f, headR * 0.1f}), headR * 0.2f, headR * 0.16f, eye);
    if (look.head == Hd::Bare || look.head == Hd::Hair) {
        limb(p, f, add(headC, {headR * 0.25f, headR * 0.4f}), add(headC, {headR * 0.8f, headR * 0.35f}), 0.035f * s,
             dark);
    }

    leg(pose.hipF, pose.kneeF, bottom, dark);
    // Painted between the near leg and the near arm, so the sleeve lies over the pad.
    if (look.pads) blob(p, f, shoulder, limbW * 1.3f, limbW * 1.0f, accent);
    arm(pose.shoulderF, pose.elbowF, top, skin, true);
}

namespace {

// The idle breath's cycle (poseFor breathes at 2.6 radians a second), in the steps it is posed at.
constexpr double kBreathPeriod = 2.0 * 3.14159265358979 / 2.6;
// One breath lasts about 2.42 seconds, so each step lasts about a tenth of a second, and an idle
// fighter needs no more than 24 pictures per look, scale and tint.
constexpr int kBreathSteps = 24;

}  // namespace

void paintFighter(const zb::ArtContext& in, const std::string& lookId, const Look& look, const std::string& anim,
                  float facing, float shadowWidth) {
    shadow(in, shadowWidth);
    // Posed on the clip's frames and placed on whole pixels, cached or not, so that both look alike.
    zb::ArtContext ctx = in;
    ctx.screen = {std::round(in.screen.x), std::round(in.screen.y)};
    // Times before the clip's start count as frame 0.
    const long long frame = static_cast<long long>(std::floor(std::max(0.0, in.animTime) * kPoseFps));
    // The pose is computed from the frame's start, so every moment within a frame gives the same
    // pose and matches the picture kept under that frame number.
    ctx.animTime = static_cast<double>(frame) / kPoseFps;
    // These clips ignore the phase and follow the running time, so the id holds frame 0 and the
    // breath step. At 3.0 seconds the step is 29 % 24 = 5.
    const bool breathes = anim.empty() || anim == "idle" || anim == "fly";
    const long long breath =
        breathes ? static_cast<long long>(std::floor(std::max(0.0, in.time) / (kBreathPeriod / kBreathSteps))) % kBreathSteps : 0;
    // Rounded up to quarters, so there are five levels to keep. Rounding up means that the flash
    // stays visible until it is really over: 0.6 shows as 0.75 and 0.1 as 0.25.
    const float flash = std::ceil(hitFlash(in) * 4.0f) / 4.0f;
    const Pose pose = poseFor(anim, phase(ctx), static_cast<double>(breath) * (kBreathPeriod / kBreathSteps));

    drawFighterBehind(ctx, look, pose, facing, flash);
    // Facing is folded into the scale, so a mirrored figure has its own picture. The signs follow
    // frameOf().
    const float sx = ctx.scaleX * facing, sy = std::fabs(ctx.scaleY);
    char id[160];
    // Everything the figure depends on has to be in here or in the tint. The look is present only
    // through lookId, so one id must always mean the same look, and a clip must keep its length.
    // Names must stay short enough for the buffer: snprintf cuts off the end, where the scales
    // are.
    std::snprintf(id, sizeof id, "%s|%s|%lld|%lld|%d|%.3f|%.3f|%.3f", lookId.c_str(), anim.c_str(), breathes ? 0 : frame,
                  breath, static_cast<int>(flash * 4.0f), static_cast<double>(sx), static_cast<double>(sy),
                  static_cast<double>(ctx.pixelsPerUnit));
    cachedAt(ctx, id,
             [&] {
                 // Where the figure's shapes reach, from the shapes themselves, with a pixel or two for
                 // the edges' coverage.
                 sharedMesh.measure(true);
                 // A trial run whose Batch only notes the bounds. It works because the figure uses
                 // nothing but gathered shapes; a direct painter call in there would draw at once
                 // and be missing from the box.
                 drawFighterFigure(ctx, look, pose, facing, flash);
                 const Mesh::Bounds b = sharedMesh.bounds();
                 sharedMesh.measure(false);
                 // No shapes were gathered, so the bounds are still inside out and the box is
                 // empty.
                 if (b.x1 < b.x0) return SDL_Rect{};
                 // The box is relative to the origin. Reaching from -20.4 to 15.2, it starts at
                 // -21 - 3 = -24 and is 16 + 24 + 4 = 44 wide, which ends at 20.
                 const int x0 = static_cast<int>(std::floor(b.x0 - ctx.screen.x)) - 3;
                 const int y0 = static_cast<int>(std::floor(b.y0 - ctx.screen.y)) - 3;
                 return SDL_Rect{x0, y0, static_cast<int>(std::ceil(b.x1 - ctx.screen.x)) - x0 + 4,
                                 static_cast<int>(std::ceil(b.y1 - ctx.screen.y)) - y0 + 4};
             },
             [&](const zb::ArtContext& c) { drawFighterFigure(c, look, pose, facing, flash); });
}

}  // namespace art
