#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace zb {

enum class ForceMode2D : std::uint8_t {
    Force,    // spread over the next physics step: a push measured in force units
    Impulse,  // a change of momentum at once
};

enum class RigidbodyConstraints2D : std::uint8_t {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezeRotation = 4,
    FreezePosition = FreezePositionX | FreezePositionY,
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool hasConstraint(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) == static_cast<unsigned>(flag);
}

// A falling, bouncing body for loose things: coins and drops. It moves its own object in world space,
// one step per frame on game time, so a paused game holds every body where it is. There is no collision
// between bodies; a body with a ground stops falling at that height, bounces a little lower each time,
// then slides to rest. Stepped in the frame's trigger phase just before contacts are looked for, so a
// coin is touched where it is drawn.
class Rigidbody2D final : public Component {
public:
    Rigidbody2D();

    Vec2 velocity{};               // units per second
    float angularVelocity = 0.0f;  // degrees per second about z
    float gravityScale = 1.0f;
    float mass = 1.0f;
    // How fast the air slows the body: 0 not at all, 1 leaves about a third of the speed after a second.
    float drag = 0.0f;
    RigidbodyConstraints2D constraints = RigidbodyConstraints2D::None;

    bool hasGround = false;
    float groundY = 0.0f;  // world height at which the object's position stops falling
    // Share of the landing speed thrown back up: low, so a coin settles after a hop or two.
    float bounciness = 0.3f;
    // Share of the sliding speed lost per second while on the ground.
    float groundFriction = 6.0f;

    void setGround(float y) {
        hasGround = true;
        groundY = y;
    }
    void clearGround() { hasGround = false; }

    void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    // On its ground after the last step (landed or resting).
    bool isGrounded() const { return grounded_; }
    // On its ground and not moving.
    bool isResting() const;

    // One step of dt seconds under the given gravity; the physics system calls it every frame.
    void step(float dt, Vec2 gravity);

    std::uint64_t creationIndex() const { return creationIndex_; }
    void onEnable() override;
    void onDisable() override;

private:
    std::uint64_t creationIndex_;
    Vec2 pendingForce_{};
    bool grounded_ = false;
};

}  // namespace zb
