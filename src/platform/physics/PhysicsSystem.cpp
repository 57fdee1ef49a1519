/*
 * Moves bodies, finds overlapping collider pairs and turns the change since the previous step into
 * exit and enter callbacks, all from one engine phase hook. Contacts are kept sorted by creation
 * index, and both the binary searches and the set differences depend on that order. Joining and
 * leaving edit the same lists the step reads, so a collider removed inside a callback also takes
 * its pairs out of the current contacts. The enter loop looks there before each pair.
 */
#include "platform/physics/PhysicsSystem.h"

#include <algorithm>
#include <memory>
#include <iterator>
#include <numeric>

#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody2D.h"

namespace zb {

namespace {
// Out-of-range layers land on the nearest end, so -1 acts as 0 and 40 as 31. This keeps both the
// array index and the bit shift within 32.
int layerIndex(int layer) { return std::clamp(layer, 0, 31); }

// Starts at the parent, so a transform does not count as its own ancestor.
bool isAncestor(const Transform& maybeParent, const Transform& t) {
    for (const Transform* p = t.parent(); p; p = p->parent()) {
        if (p == &maybeParent) return true;
    }
    return false;
}

// The list must already be sorted. With 2, 5 and 9 present, 7 goes in before 9, so an item
// switched on again returns to its old place instead of the end. Adding an item twice changes
// nothing.
template <class T>
void insertByCreation(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) != list.end()) return;
    auto at = std::upper_bound(list.begin(), list.end(), &item,
                               [](T* x, T* y) { return x->creationIndex() < y->creationIndex(); });
    list.insert(at, &item);
}

// Both sides of a contact kept alive while its callbacks run, whatever they destroy.
struct HeldPair {
    std::shared_ptr<Collider2D> a;
    std::shared_ptr<Collider2D> b;
};
}  // namespace

// Orders by the creation index of a, then of b: (1,4), (1,6), (2,3). Addresses only decide
// equality, so the order does not vary with where objects were allocated.
bool PhysicsSystem::Contact::operator<(const Contact& o) const {
    if (a != o.a) return a->creationIndex() < o.a->creationIndex();
    if (b != o.b) return b->creationIndex() < o.b->creationIndex();
    return false;
}

PhysicsSystem::PhysicsSystem(Engine& engine) : engine_(engine) {
    hook_ = engine_.addPhaseHook(FramePhase::Triggers, [this] { step(); });
}

// The hook captured this object, so it must be gone before the object is.
PhysicsSystem::~PhysicsSystem() { engine_.removePhaseHook(hook_); }

void PhysicsSystem::ignoreLayerCollision(int a, int b, bool ignore) {
    const int x = layerIndex(a), y = layerIndex(b);
    // Both directions are written, so layersTouch can read just one. For layers 3 and 5 that is
    // bit 5 of entry 3 and bit 3 of entry 5. A pair already touching is left alone here and gets
    // its exit in the next step.
    if (ignore) {
        ignoredLayers_[x] |= 1u << y;
        ignoredLayers_[y] |= 1u << x;
    } else {
        ignoredLayers_[x] &= ~(1u << y);
        ignoredLayers_[y] &= ~(1u << x);
    }
}

bool PhysicsSystem::layersTouch(int a, int b) const {
    return (ignoredLayers_[layerIndex(a)] & (1u << layerIndex(b))) == 0;
}

bool PhysicsSystem::canTouch(const Collider2D& a, const Collider2D& b) const {
    if (&a.gameObject() == &b.gameObject()) return false;
    // At least one side has to be a trigger; two solid colliders make no contact.
    if (!a.isTrigger && !b.isTrigger) return false;
    if (!layersTouch(a.layer, b.layer)) return false;
    // One side opting in is enough to lift the parent and child exclusion.
    if (!a.touchesOwnHierarchy && !b.touchesOwnHierarchy &&
        (isAncestor(a.transform(), b.transform()) || isAncestor(b.transform(), a.transform()))) {
        return false;
    }
    return true;
}

// Gives a pair a single form, so 7 with 3 and 3 with 7 both become {3, 7} and compare equal.
PhysicsSystem::Contact PhysicsSystem::ordered(Collider2D* x, Collider2D* y) {
    return x->creationIndex() < y->creationIndex() ? Contact{x, y} : Contact{y, x};
}

// Answers from the last contact list, not from present positions. The const_cast only builds the
// search key; nothing is changed through it.
bool PhysicsSystem::isTouching(const Collider2D& a, const Collider2D& b) const {
    if (&a == &b) return false;
    const Contact c = ordered(const_cast<Collider2D*>(&a), const_cast<Collider2D*>(&b));
    return std::binary_search(touching_.begin(), touching_.end(), c);
}

bool PhysicsSystem::stillTouching(const Contact& c) const {
    return std::binary_search(touching_.begin(), touching_.end(), c);
}

void PhysicsSystem::add(Collider2D& c) { insertByCreation(colliders_, c); }

void PhysicsSystem::remove(Collider2D& c) {
    // Erasing this way keeps the survivors in order, so neither list needs sorting again.
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &c), colliders_.end());
    // Forgotten, not exited: shown again, it meets what it overlaps as new.
    touching_.erase(std::remove_if(touching_.begin(), touching_.end(),
                                   [&](const Contact& t) { return t.a == &c || t.b == &c; }),
                    touching_.end());
}

void PhysicsSystem::add(Rigidbody2D& b) { insertByCreation(bodies_, b); }

void PhysicsSystem::remove(Rigidbody2D& b) {
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &b), bodies_.end());
}

void PhysicsSystem::step() {
    stepBodies();
    findContacts();
    report();
}

void PhysicsSystem::stepBodies() {
    const float dt = engine_.time().delta();
    // The list is walked in place, so a body's step must not switch any body on or off.
    for (Rigidbody2D* b : bodies_) {
        if (b->isActiveAndEnabled()) b->step(dt, gravity);
    }
}

void PhysicsSystem::findContacts() {
    entries_.clear();
    for (Collider2D* c : colliders_) {
        if (!c->isActiveAndEnabled()) continue;
        // Shape and box are taken once per collider, so every pair test in this step sees the same
        // placement.
        const Collider2D::World w = c->world();
        entries_.push_back({c, w, w.bounds()});
    }
    // Sort and sweep along x: only boxes whose x ranges meet are looked at closely.
    sweep_.resize(entries_.size());
    std::iota(sweep_.begin(), sweep_.end(), std::size_t{0});
    std::stable_sort(sweep_.begin(), sweep_.end(),
                     [&](std::size_t i, std::size_t j) { return entries_[i].box.min.x < entries_[j].box.min.x; });
    found_.clear();
    for (std::size_t i = 0; i < sweep_.size(); ++i) {
        const Entry& e = entries_[sweep_[i]];
        for (std::size_t j = i + 1; j < sweep_.size(); ++j) {
            const Entry& f = entries_[sweep_[j]];
            // Boxes are sorted by left edge, so all later ones start further right still. If e
            // ends at 2, a box starting at 2.5 ends the search, while one starting at exactly 2 is
            // tested.
            if (f.box.min.x > e.box.max.x) break;
            if (f.box.min.y > e.box.max.y || f.box.max.y < e.box.min.y) continue;
            if (!canTouch(*e.collider, *f.collider)) continue;
            if (!Collider2D::overlaps(e.shape, f.shape)) continue;
            // Since j starts after i, each pair is met once and the list has no duplicates.
            found_.push_back(ordered(e.collider, f.collider));
        }
    }
    // The sweep finds pairs from left to right; report needs them in contact order.
    std::sort(found_.begin(), found_.end());
}

void PhysicsSystem::report() {
    entered_.clear();
    exited_.clear();
    // With A and B touching before and B and C found now, C is entered, A is exited and B stays
    // silent.
    std::set_difference(found_.begin(), found_.end(), touching_.begin(), touching_.end(),
                        std::back_inserter(entered_));
    std::set_difference(touching_.begin(), touching_.end(), found_.begin(), found_.end(),
                        std::back_inserter(exited_));
    // Swapped before any callback, so isTouching already answers for this step inside one. The old
    // list left in found_ is cleared by the next search.
    touching_.swap(found_);
    if (entered_.empty() && exited_.empty()) return;

    // Everything listed is switched on right now, so alive; hold it before any callback runs.
    auto hold = [](const std::vector<Contact>& list) {
        std::vector<HeldPair> held;
        held.reserve(list.size());
        for (const Contact& c : list) {
            held.push_back({std::static_pointer_cast<Collider2D>(c.a->shared_from_this()),
                            std::static_pointer_cast<Collider2D>(c.b->shared_from_this())});
        }
        return held;
    };
    const std::vector<HeldPair> exits = hold(exited_);
    const std::vector<HeldPair> enters = hold(entered_);

    // Leaving one box before entering the next, as a body crossing from one to the other would.
    for (const HeldPair& p : exits) {
        if (p.a->isActiveAndEnabled() && p.b->isActiveAndEnabled()) p.a->onTriggerExit.raise(*p.b);
        // Asked again because the first handler may have switched off either side.
        if (p.a->isActiveAndEnabled() && p.b->isActiveAndEnabled()) p.b->onTriggerExit.raise(*p.a);
    }
    for (const HeldPair& p : enters) {
        // A callback before this one switched a side off: its contacts were forgotten with it.
        if (!stillTouching({p.a.get(), p.b.get()})) continue;
        // The second delivery still reads its collider's game object after the first has run
        // callbacks, so both owners are held too.
        auto objectA = p.a->gameObject().shared_from_this();
        auto objectB = p.b->gameObject().shared_from_this();
        deliverEnter(*p.a, *p.b);
        deliverEnter(*p.b, *p.a);
    }
}

void PhysicsSystem::deliverEnter(Collider2D& receiver, Collider2D& other) {
    if (receiver.isDestroyed()) return;
    const auto components = receiver.gameObject().components();
    for (const auto& c : components) {
        // Checked at its turn, as an earlier component's callback may have switched this one off.
        if (c->isActiveAndEnabled()) c->onTriggerEnter2D(other);
    }
}

}  // namespace zb
