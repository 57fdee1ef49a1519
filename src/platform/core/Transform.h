#pragma once
#include <vector>

namespace zb {

class GameObject;

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float k) const { return {x * k, y * k}; }
    bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
    bool operator==(const Vec3&) const = default;
};

// Position, Euler rotation (degrees) and scale relative to the parent. The world is 2D: rotation
// about z turns children, x and y rotations are kept for flips and are not composed.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vec3 localPosition{};
    Vec3 localEulerAngles{};
    Vec3 localScale{1.0f, 1.0f, 1.0f};

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    void setParent(Transform* parent, bool keepWorldPosition = false);
    // Moves this one to the front of its parent's children: a list laid out by its parent shows it
    // first, and it draws under its later siblings.
    void setAsFirstSibling();

    Vec3 position() const;
    void setPosition(Vec3 world);
    Vec3 lossyScale() const;
    void translate(Vec3 d) { localPosition = localPosition + d; }

private:
    void detach();
    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    friend class GameObject;
};

}  // namespace zb
