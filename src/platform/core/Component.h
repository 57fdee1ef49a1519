#pragma once
#include <memory>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace zb {

class GameObject;
class Transform;
class Collider2D;

// Behaviour attached to a scene object. The engine calls, in order: awake (when first active),
// onEnable, start (before the first update), update and lateUpdate every frame while active and
// enabled, onDisable, onDestroy. Routines started here stop when the object is deactivated or destroyed.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    bool isActiveAndEnabled() const;
    bool isDestroyed() const;

    template <class T>
    T* getComponent() const;

    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle h);
    void stopAllRoutines();
    bool isRoutineRunning(RoutineHandle h) const;

    template <class T = Component>
    Ref<T> ref() {
        return Ref<T>(std::static_pointer_cast<T>(shared_from_this()));
    }

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter2D(Collider2D& /*other*/) {}

private:
    friend class GameObject;
    friend class SceneManager;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // onEnable ran without a matching onDisable
    bool destroyed_ = false;
};

}  // namespace zb

#include "platform/core/GameObject.h"

namespace zb {
template <class T>
T* Component::getComponent() const {
    return owner_->getComponent<T>();
}
}  // namespace zb
