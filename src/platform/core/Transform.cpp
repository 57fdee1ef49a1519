/*
 * Keeps objects in a parent-child tree and converts positions between local and world space.
 * Reading a position walks up the parent chain, scaling, turning and shifting at each step;
 * writing one gathers the chain's total turn and scale and undoes them. Each link is held twice,
 * as the child's parent pointer and in the parent's child list, and setParent and detach keep the
 * two in step.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace zb {

namespace {
// The parent's own position is left for the caller to add. With scale 2 and a 90 degree turn,
// local (1, 0) becomes (2, 0) and then (0, 2).
Vec3 toParentSpace(const Transform& parent, Vec3 local) {
    const Vec3 s = parent.localScale;
    Vec3 v{local.x * s.x, local.y * s.y, local.z * s.z};
    const float rad = parent.localEulerAngles.z * 3.14159265358979f / 180.0f;
    if (rad != 0.0f) {
        const float c = std::cos(rad), sn = std::sin(rad);
        v = {v.x * c - v.y * sn, v.x * sn + v.y * c, v.z};
    }
    return v;
}
}  // namespace

void Transform::detach() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    parent_ = nullptr;
}

void Transform::setParent(Transform* parent, bool keepWorldPosition) {
    for (Transform* p = parent; p; p = p->parent_) {
        if (p == this) return;  // a cycle would make the hierarchy endless
    }
    // Read before detach, while the old parent chain still counts towards it.
    const Vec3 world = position();
    detach();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorldPosition) setPosition(world);
}

void Transform::setAsFirstSibling() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    auto it = std::find(sib.begin(), sib.end(), this);
    // Rotating only the range up to this one keeps the others in order: A, B, C becomes C, A, B
    // when C is moved.
    if (it != sib.end()) std::rotate(sib.begin(), it, it + 1);
}

Vec3 Transform::position() const {
    Vec3 p = localPosition;
    for (const Transform* t = parent_; t; t = t->parent_) p = toParentSpace(*t, p) + t->localPosition;
    return p;
}

void Transform::setPosition(Vec3 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    // Invert the parent chain: only translation, z rotation and scale are composed.
    const Vec3 origin = parent_->position();
    Vec3 d = world - origin;
    float rot = 0.0f;
    Vec3 scale{1, 1, 1};
    for (const Transform* t = parent_; t; t = t->parent_) {
        rot += t->localEulerAngles.z;
        scale = {scale.x * t->localScale.x, scale.y * t->localScale.y, scale.z * t->localScale.z};
    }
    const float rad = -rot * 3.14159265358979f / 180.0f;
    if (rad != 0.0f) {
        const float c = std::cos(rad), sn = std::sin(rad);
        d = {d.x * c - d.y * sn, d.x * sn + d.y * c, d.z};
    }
    // An axis scaled to zero gets 0 instead of a division by zero. For a parent at (10, 0), turned
    // 90 degrees with scale 2, world (10, 4) gives d = (0, 4), then (4, 0), then local (2, 0).
    localPosition = {scale.x != 0 ? d.x / scale.x : 0, scale.y != 0 ? d.y / scale.y : 0,
                     scale.z != 0 ? d.z / scale.z : 0};
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale;
    for (const Transform* t = parent_; t; t = t->parent_) {
        s = {s.x * t->localScale.x, s.y * t->localScale.y, s.z * t->localScale.z};
    }
    return s;
}

}  // namespace zb
