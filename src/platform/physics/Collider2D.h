#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Transform.h"

namespace zb {

// An axis-aligned rectangle in world units.
struct Aabb {
    Vec2 min;
    Vec2 max;
};

// A box or a circle on its object that tells the object's components when it starts touching another
// collider: every active component on both objects gets onTriggerEnter2D(other), once, in the frame's
// trigger phase. Switching a collider off (the component or its object) forgets what it touched, so
// switching it on again over a standing target is a fresh contact: that is how a punch box shown by an
// animation event lands on an enemy it already overlaps.
//
// The shape follows the object's world position and lossy scale; a negative x scale (an actor facing the
// other way) mirrors the offset. Boxes stay axis-aligned whatever the rotation. Edges that only touch
// count as touching, so a hit that looks like it meets its target does.
//
// Contacts need at least one trigger: two solid colliders (the ground and a body, say) say nothing to
// each other, since this engine has no collision response. Colliders on one object never touch, nor do
// a collider and one on its object's children or parents unless either asks for it.
class Collider2D final : public Component {
public:
    enum class Shape : std::uint8_t { Box, Circle };

    // The shape in world space for one frame.
    struct World {
        Shape shape = Shape::Box;
        Vec2 center;
        Vec2 half;            // box half extents
        float radius = 0.0f;  // circle
        Aabb bounds() const;
    };

    Collider2D();

    Shape shape = Shape::Box;
    Vec2 size{1.0f, 1.0f};  // box, in the object's units
    float radius = 0.5f;    // circle, scaled by the larger of the object's scales
    Vec2 offset{};          // from the object's position, in the object's units
    // Most colliders of this game are hit boxes and pickups; the ground is the solid exception.
    bool isTrigger = true;
    // 0 to 31; pairs of layers can be kept apart with PhysicsSystem::ignoreLayerCollision.
    int layer = 0;
    // Lets this collider touch colliders on its object's parents and children (a pet's sweep box
    // hanging under an actor it should still hit, for instance).
    bool touchesOwnHierarchy = false;

    Collider2D& setBox(Vec2 boxSize, Vec2 boxOffset = {});
    Collider2D& setCircle(float circleRadius, Vec2 circleOffset = {});

    const std::string& tag() const;
    bool compareTag(const std::string& t) const { return tag() == t; }

    World world() const;
    Aabb bounds() const { return world().bounds(); }
    // The shapes overlap now, whether or not a contact has been reported yet.
    bool overlaps(const Collider2D& other) const;
    static bool overlaps(const World& a, const World& b);
    // The pair is in contact: its entry was reported and it has not moved apart since.
    bool isTouching(const Collider2D& other) const;

    // Raised on each side when a pair in contact moves apart while both stay switched on.
    Event<Collider2D&> onTriggerExit;

    // Order of creation: contacts are reported in this order, the same on every run.
    std::uint64_t creationIndex() const { return creationIndex_; }

    void onEnable() override;
    void onDisable() override;

private:
    std::uint64_t creationIndex_;
};

}  // namespace zb
