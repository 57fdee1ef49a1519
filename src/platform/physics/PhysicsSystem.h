#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"

namespace zb {

class Engine;
class Rigidbody2D;

// The engine's 2D physics, one per engine. Once a frame, in the trigger phase (after updates, routines,
// tweens and animation have put everything in place): bodies take their step, then colliders are
// paired and new contacts reported, in creation order, so a replay reports the same hits in the same
// order. Colliders and bodies join while they are switched on and leave when switched off or
// destroyed; a contact callback may destroy, hide or show anything, the ones still pending skip
// whatever is gone.
class PhysicsSystem {
public:
    explicit PhysicsSystem(Engine& engine);
    ~PhysicsSystem();
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    Vec2 gravity{0.0f, -9.81f};

    // Keeps colliders of the two layers (0 to 31) from touching, or lets them touch again.
    void ignoreLayerCollision(int a, int b, bool ignore = true);
    bool layersTouch(int a, int b) const;
    // Whether two colliders may touch at all, overlap aside.
    bool canTouch(const Collider2D& a, const Collider2D& b) const;

    bool isTouching(const Collider2D& a, const Collider2D& b) const;
    std::size_t contactCount() const { return touching_.size(); }
    std::size_t colliderCount() const { return colliders_.size(); }
    std::size_t bodyCount() const { return bodies_.size(); }

    // Joining and leaving, from the components' onEnable and onDisable.
    void add(Collider2D& c);
    void remove(Collider2D& c);
    void add(Rigidbody2D& b);
    void remove(Rigidbody2D& b);

    // One physics step of the frame; the trigger phase runs it.
    void step();

private:
    struct Contact {
        Collider2D* a;  // the earlier made of the two
        Collider2D* b;
        bool operator<(const Contact& o) const;
        bool operator==(const Contact& o) const { return a == o.a && b == o.b; }
    };
    struct Entry {
        Collider2D* collider;
        Collider2D::World shape;
        Aabb box;
    };

    void stepBodies();
    void findContacts();
    void report();
    void deliverEnter(Collider2D& receiver, Collider2D& other);
    bool stillTouching(const Contact& c) const;
    static Contact ordered(Collider2D* x, Collider2D* y);

    Engine& engine_;
    std::uint64_t hook_ = 0;
    std::array<std::uint32_t, 32> ignoredLayers_{};  // bit b of entry a: layers a and b do not touch
    std::vector<Collider2D*> colliders_;              // switched on, in creation order
    std::vector<Rigidbody2D*> bodies_;                // switched on, in creation order
    std::vector<Contact> touching_;                   // sorted
    // Scratch of one step, kept to spare the allocations.
    std::vector<Entry> entries_;
    std::vector<std::size_t> sweep_;
    std::vector<Contact> found_;
    std::vector<Contact> entered_;
    std::vector<Contact> exited_;
};

}  // namespace zb
