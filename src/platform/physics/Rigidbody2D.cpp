/*
 * Advances a body by turning gravity and gathered forces into velocity, trimming that by drag and
 * frozen axes, then moving the object and holding it at its ground. Forces wait for the next step
 * with time in it, while impulses change velocity at once. Enabling and disabling join the body to
 * the current engine's physics system and take it out again.
 */
#include "platform/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsSystem.h"

namespace zb {

namespace {
std::uint64_t g_nextCreationIndex = 0;

// Below this a bounce is not worth showing: the body lies still.
constexpr float kRestSpeed = 0.5f;
// Below this a slide has stopped.
constexpr float kStopSpeed = 0.01f;

// Zero or negative mass counts as 1, so the divisions by mass stay finite.
float effectiveMass(float mass) { return mass > 0.0f ? mass : 1.0f; }
}  // namespace

Rigidbody2D::Rigidbody2D() : creationIndex_(++g_nextCreationIndex) {}

void Rigidbody2D::addForce(Vec2 force, ForceMode2D mode) {
    if (mode == ForceMode2D::Impulse) {
        velocity = velocity + force * (1.0f / effectiveMass(mass));
    } else {
        pendingForce_ = pendingForce_ + force;
    }
}

bool Rigidbody2D::isResting() const {
    return grounded_ && velocity.x == 0.0f && velocity.y == 0.0f && angularVelocity == 0.0f;
}

void Rigidbody2D::step(float dt, Vec2 gravity) {
    // A paused game keeps pushes waiting for the first step that has time in it.
    if (dt <= 0.0f) return;
    const bool freezeX = hasConstraint(constraints, RigidbodyConstraints2D::FreezePositionX);
    const bool freezeY = hasConstraint(constraints, RigidbodyConstraints2D::FreezePositionY);
    const bool freezeRotation = hasConstraint(constraints, RigidbodyConstraints2D::FreezeRotation);

    // Only the push is divided by mass: gravity is an acceleration, so heavy and light bodies fall
    // alike.
    const Vec2 accel = gravity * gravityScale + pendingForce_ * (1.0f / effectiveMass(mass));
    pendingForce_ = {};
    velocity = velocity + accel * dt;
    if (drag > 0.0f) {
        // Stays above zero however long the step is: drag 1 over one second keeps half the speed.
        const float keep = 1.0f / (1.0f + drag * dt);
        velocity = velocity * keep;
        angularVelocity *= keep;
    }
    // Done after forces and drag, so a frozen axis cannot build up speed to release later.
    if (freezeX) velocity.x = 0.0f;
    if (freezeY) velocity.y = 0.0f;
    if (freezeRotation) angularVelocity = 0.0f;

    Vec3 p = transform().position();
    p.x += velocity.x * dt;
    p.y += velocity.y * dt;
    grounded_ = false;
    // A body frozen in y skips its ground and so never counts as grounded.
    if (hasGround && !freezeY && p.y <= groundY) {
        p.y = groundY;
        // A body already moving up is lifted to the ground but keeps its speed.
        if (velocity.y <= 0.0f) {
            velocity.y = -velocity.y * bounciness;
            // What gravity adds in a step or two would make a resting body jitter on its ground.
            const float rest = std::max(kRestSpeed, 2.0f * std::fabs(gravity.y * gravityScale) * dt);
            if (velocity.y < rest) velocity.y = 0.0f;
        }
        grounded_ = velocity.y == 0.0f;
        if (grounded_) {
            // Held at zero so a long step stops the slide instead of reversing it: friction 6 over
            // 0.2 seconds would give -0.2.
            const float keep = std::max(0.0f, 1.0f - groundFriction * dt);
            velocity.x *= keep;
            angularVelocity *= keep;
            if (std::fabs(velocity.x) < kStopSpeed) velocity.x = 0.0f;
            if (std::fabs(angularVelocity) < kStopSpeed) angularVelocity = 0.0f;
        }
    }
    transform().setPosition(p);
    if (!freezeRotation && angularVelocity != 0.0f) {
        transform().localEulerAngles.z += angularVelocity * dt;
    }
}

void Rigidbody2D::onEnable() { Engine::current().system<PhysicsSystem>().add(*this); }

void Rigidbody2D::onDisable() { Engine::current().system<PhysicsSystem>().remove(*this); }

}  // namespace zb
