#pragma once
#include <cmath>
#include <functional>
#include <string>

#include "platform/render/ArtRegistry.h"

// The world's procedural art: heroes, enemies, pickups, effects and scenery, painted from the state
// the game sets (art id, animation name and time, state, scale). Each family registers its painters
// into the art registry; registerWorldArt() registers them all and may be called again.
void registerWorldArt();

namespace art {

void registerHeroArt();
void registerEnemyArt();
void registerPickupArt();
void registerEffectArt();
void registerBackgroundArt();

constexpr float kPi = 3.14159265f;

inline float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
inline float smooth(float v) {
    v = clamp01(v);
    return v * v * (3.0f - 2.0f * v);
}
// 0 outside [a, b], rising to 1 at the middle and back: a strike's reach over its phase.
inline float bump(float p, float a, float b) {
    if (p <= a || p >= b) return 0.0f;
    return std::sin((p - a) / (b - a) * kPi);
}
zb::Color mix(zb::Color a, zb::Color b, float t);
zb::Color shade(zb::Color c, float k);  // darker below 1, lighter above

// An actor's own space: x forward (the way the art faces at a positive scale), y up from the feet,
// in world units. The frame carries the mirror of a turned actor, its scale and a lean or fall
// turned about a pivot, so painters draw one side only.
struct Frame {
    zb::PointF origin;
    float ppu = 1.0f;
    float sx = 1.0f;  // includes the mirror: negative draws the figure facing the other way
    float sy = 1.0f;
    float rot = 0.0f;  // radians, positive tips the top forward
    float pivotY = 0.0f;
    float dx = 0.0f;  // shift in the actor's space (knock-back, lunges)
    float dy = 0.0f;

    zb::PointF at(float x, float y) const {
        x += dx;
        y += dy - pivotY;
        const float c = std::cos(rot), s = std::sin(rot);
        const float rx = x * c + y * s, ry = -x * s + y * c + pivotY;
        return {origin.x + rx * ppu * sx, origin.y - ry * ppu * sy};
    }
    float px(float units) const { return units * ppu * std::fabs(sy); }
};

// The frame of the object being drawn; `facing` is -1 for art drawn facing left at a positive scale.
Frame frameOf(const zb::ArtContext& ctx, float facing = 1.0f);

// The animation's progress 0..1 (a looping walk wraps, a clip played once holds at 1).
float phase(const zb::ArtContext& ctx);
// The hit flash of a "...Hit" state: 1 at the blow, fading out over its length.
float hitFlash(const zb::ArtContext& ctx);
// Colour as drawn: the renderer's tint times the colour, pushed toward white by a flash.
zb::Color lit(const zb::ArtContext& ctx, zb::Color c, float flash);

// Shapes in the frame's space.
void limb(zb::Painter& p, const Frame& f, zb::PointF a, zb::PointF b, float thick, zb::Color c);
void blob(zb::Painter& p, const Frame& f, zb::PointF centre, float rx, float ry, zb::Color c);
void poly(zb::Painter& p, const Frame& f, std::initializer_list<zb::PointF> pts, zb::Color c);
// While one lives, limb, blob and poly gather into a single draw call made when it ends: SDL's
// software renderer pays more per call than per pixel for small shapes. Shapes keep their order.
class Batch {
public:
    explicit Batch(zb::Painter& p);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

private:
    zb::Painter& painter_;
    bool outer_;
};

// A ground shadow under an actor, kept on the ground while it jumps.
void shadow(const zb::ArtContext& ctx, float width);

// Paints a world picture that depends on `id` alone through the painter's pose cache, or directly
// when it cannot be kept. The box is where it may reach, in pixels about ctx.screen (which must be
// on whole pixels); `paint` draws it for the context it is given.
void steadyPicture(const zb::ArtContext& ctx, const std::string& id, float left, float top, float right, float bottom,
                   const std::function<void(const zb::ArtContext&)>& paint);

// A two-legged fighter: proportions, palette and gear; the pose comes from the animation.
struct Look {
    float height = 2.0f;
    float bulk = 1.0f;      // shoulder and limb width
    float headSize = 1.0f;
    float hunch = 0.0f;     // a forward stoop, radians
    float legShare = 0.45f; // legs' part of the height
    zb::Color skin, top, bottom, accent, dark, eye = zb::Color::rgba(1, 1, 1);
    // The glow of a charged skill: a warning red for enemies, the hero's own colour for heroes.
    zb::Color aura = zb::Color::rgba(1.0f, 0.3f, 0.1f);
    enum class Head { Bare, Hair, LongHair, Hood, Helmet, Horns, Skull, Crown } head = Head::Bare;
    enum class Gear { Fists, Gloves, Blade, Cleaver, Wrench, Dagger, Spear, Hammer, Staff, Claws, Stinger, Axe } gear =
        Gear::Fists;
    bool cape = false;
    bool pads = false;    // shoulder armour
    bool spikes = false;  // a spiked back
    bool tail = false;
    bool skirt = false;
    bool belt = true;
    bool headband = false;  // a band of the accent colour round the brow, its ends trailing
    bool beard = false;
};

// The fight sprite's look of a hero (0 Brakkon, 1 the princess) and of an enemy kind by code.
const Look& heroLook(int hero);
Look enemyLook(const std::string& code);

// Joint angles of one frame, in radians from hanging straight down, forward positive.
struct Pose {
    float lean = 0.0f, crouch = 0.0f, lift = 0.0f;
    float shoulderF = 0.3f, elbowF = 1.2f, shoulderB = -0.2f, elbowB = 1.2f;
    float hipF = 0.15f, kneeF = 0.1f, hipB = -0.15f, kneeB = 0.1f;
    float fall = 0.0f;   // a knocked-down body turning backward about the feet
    float push = 0.0f;   // knock-back, units backward
    float spin = 1.0f;   // x squash of a spin, -1..1
    float weaponSwing = 0.0f;
    float glow = 0.0f;   // a charge or transformation glow, 0..1
    float streak = 0.0f; // motion lines of a dash
};

// The pose for an animation name at a progress, shared by every fighter.
Pose poseFor(const std::string& anim, float p, double time);
// Draws a fighter in a pose; `facing` as for frameOf.
void drawFighter(const zb::ArtContext& ctx, const Look& look, const Pose& pose, float facing, float flash);
// What of a fighter moves with the clock rather than with its pose (a cape, a tail, a band's ends, a
// pulsing glow, motion lines), all drawn behind the figure; and the figure itself, which its pose,
// flash and size alone decide. drawFighter is the one over the other.
void drawFighterBehind(const zb::ArtContext& ctx, const Look& look, const Pose& pose, float facing, float flash);
void drawFighterFigure(const zb::ArtContext& ctx, const Look& look, const Pose& pose, float facing, float flash);
// A fighter with its shadow as the world shows it: posed `fps` times a second, placed on whole
// pixels, and its figure kept in the pose cache by look, clip, frame, flash and size. `lookId` names
// the look (an art id); `anim` is the clip the pose follows.
void paintFighter(const zb::ArtContext& ctx, const std::string& lookId, const Look& look, const std::string& anim,
                  float facing, float shadowWidth);
constexpr float kPoseFps = 30.0f;

}  // namespace art
