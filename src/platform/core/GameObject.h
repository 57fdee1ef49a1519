#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace zb {

class Component;
class Scene;

// A scene object: name, tag, active flag, transform and components. Scenes own their objects;
// everything else holds Ref handles.
class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    // Creates an object in the active scene (or under a parent, in the parent's scene).
    static Ref<GameObject> create(const std::string& name, GameObject* parent = nullptr);
    static void destroy(GameObject* obj);
    static void dontDestroyOnLoad(GameObject& obj);

    explicit GameObject(std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active);
    bool isDestroyed() const { return destroyed_; }
    Scene* scene() const { return scene_; }
    Ref<GameObject> ref() { return Ref<GameObject>(shared_from_this()); }

    template <class T, class... A>
    T& addComponent(A&&... args) {
        auto c = std::make_shared<T>(std::forward<A>(args)...);
        T& r = *c;
        attach(c, framePasses<T>());
        return r;
    }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !isComponentDestroyed(*c)) return t;
        }
        return nullptr;
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    GameObject* findChild(const std::string& childName) const;

private:
    friend class Scene;
    friend class SceneManager;
    friend class Component;
    // Which of start, update and lateUpdate T overrides (defined with Component).
    template <class T>
    static constexpr std::uint8_t framePasses();

    void attach(std::shared_ptr<Component> c, std::uint8_t passes);
    static bool isComponentDestroyed(const Component& c);
    void propagateActive(bool nowActive);
    void enableComponent(Component& c);
    void disableComponent(Component& c);
    void destroyRecursive();

    Transform transform_;
    std::vector<std::shared_ptr<Component>> components_;
    Scene* scene_ = nullptr;
    std::uint64_t passOrder_ = 0;  // where the frame passes reach this object, given by its scene
    std::uint64_t joined_ = 0;     // its place among the loaded scenes' objects, given when it joins one
    // The frame pass in which activeInHierarchy last changed, and what it was before that pass began:
    // objects switched on during a pass wait for the next one.
    std::uint64_t activityPass_ = 0;
    bool activeBeforePass_ = false;
    bool active_ = true;
    bool destroyed_ = false;
};

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (auto* child : transform_.children()) {
        if (auto* t = child->gameObject().getComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

}  // namespace zb
