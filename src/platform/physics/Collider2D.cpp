/*
 * Turns a box or circle set in object units into a world shape and tests two such shapes for
 * overlap. world() reads the transform afresh on each call, so overlaps answers for this moment,
 * while isTouching asks the PhysicsSystem about contact. Enabling a collider registers it there
 * and disabling removes it.
 */
#include "platform/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsSystem.h"

namespace zb {

namespace {
std::uint64_t g_nextCreationIndex = 0;

// The offset carried through the object's own transform and its parents', the way a child's local
// position is: scaled (a mirrored actor mirrors it), then turned.
Vec2 worldOffset(const Transform& t, Vec2 offset) {
    Vec2 v = offset;
    for (const Transform* p = &t; p; p = p->parent()) {
        v = {v.x * p->localScale.x, v.y * p->localScale.y};
        const float degrees = p->localEulerAngles.z;
        if (degrees != 0.0f) {
            const float rad = degrees * 3.14159265358979f / 180.0f;
            const float c = std::cos(rad), s = std::sin(rad);
            v = {v.x * c - v.y * s, v.x * s + v.y * c};
        }
    }
    return v;
}
}  // namespace

Aabb Collider2D::World::bounds() const {
    const Vec2 h = shape == Shape::Circle ? Vec2{radius, radius} : half;
    return {center - h, center + h};
}

Collider2D::Collider2D() : creationIndex_(++g_nextCreationIndex) {}

Collider2D& Collider2D::setBox(Vec2 boxSize, Vec2 boxOffset) {
    shape = Shape::Box;
    size = boxSize;
    offset = boxOffset;
    return *this;
}

Collider2D& Collider2D::setCircle(float circleRadius, Vec2 circleOffset) {
    shape = Shape::Circle;
    radius = circleRadius;
    offset = circleOffset;
    return *this;
}

const std::string& Collider2D::tag() const { return gameObject().tag; }

Collider2D::World Collider2D::world() const {
    const Transform& t = transform();
    const Vec3 p = t.position();
    const Vec3 s = t.lossyScale();
    World w;
    w.shape = shape;
    w.center = Vec2{p.x, p.y} + worldOffset(t, offset);
    if (shape == Shape::Box) {
        // Absolute values keep a mirrored object's extents positive, as overlaps and bounds need:
        // size 2 at scale -3 gives half 3.
        w.half = {std::fabs(size.x * s.x) * 0.5f, std::fabs(size.y * s.y) * 0.5f};
    } else {
        // A circle stays a circle under uneven scale: radius 0.5 at scale (2, -4) becomes 2.
        w.radius = std::fabs(radius) * std::max(std::fabs(s.x), std::fabs(s.y));
    }
    return w;
}

bool Collider2D::overlaps(const World& a, const World& b) {
    if (a.shape == Shape::Box && b.shape == Shape::Box) {
        return std::fabs(a.center.x - b.center.x) <= a.half.x + b.half.x &&
               std::fabs(a.center.y - b.center.y) <= a.half.y + b.half.y;
    }
    if (a.shape == Shape::Circle && b.shape == Shape::Circle) {
        const Vec2 d = a.center - b.center;
        const float r = a.radius + b.radius;
        // Comparing squares gives the same answer as comparing distances, without a square root.
        return d.x * d.x + d.y * d.y <= r * r;
    }
    const World& circle = a.shape == Shape::Circle ? a : b;
    const World& box = a.shape == Shape::Circle ? b : a;
    // Nearest point of the box to the circle's centre.
    const float nx = std::clamp(circle.center.x, box.center.x - box.half.x, box.center.x + box.half.x);
    // A centre inside the box is its own nearest point, so the distance is 0 and the shapes
    // overlap. A circle of radius 1 at (3, 0) against a box of half 2 at the origin finds (2, 0),
    // distance 1, and touches.
    const float ny = std::clamp(circle.center.y, box.center.y - box.half.y, box.center.y + box.half.y);
    const float dx = circle.center.x - nx, dy = circle.center.y - ny;
    return dx * dx + dy * dy <= circle.radius * circle.radius;
}

bool Collider2D::overlaps(const Collider2D& other) const { return overlaps(world(), other.world()); }

bool Collider2D::isTouching(const Collider2D& other) const {
    return Engine::current().system<PhysicsSystem>().isTouching(*this, other);
}

void Collider2D::onEnable() { Engine::current().system<PhysicsSystem>().add(*this); }

void Collider2D::onDisable() { Engine::current().system<PhysicsSystem>().remove(*this); }

}  // namespace zb
