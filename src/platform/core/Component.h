#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

// Checked in debug and sanitizer builds (or with ZB_CHECK_REFS=1), compiled out of a release build.
#ifndef ZB_CHECK_REFS
#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
#define ZB_CHECK_REFS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define ZB_CHECK_REFS 1
#endif
#endif
#endif
#ifndef ZB_CHECK_REFS
#define ZB_CHECK_REFS 0
#endif

namespace zb {

class GameObject;
class Transform;
class Collider2D;
class SceneManager;
class TypeIndex;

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

    // A reference of the wrong class reads another object's memory as its own, quietly in a release
    // build; checked builds stop at the faulty call instead.
    template <class T = Component>
    Ref<T> ref() {
#if ZB_CHECK_REFS
        if constexpr (!std::is_base_of_v<T, Component>) {
            if (!dynamic_cast<T*>(this)) refMismatch(typeid(*this).name(), typeid(T).name());
        }
#endif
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
#if ZB_CHECK_REFS
    [[noreturn]] static void refMismatch(const char* actual, const char* wanted) {
        std::fprintf(stderr, "Component::ref: a %s is not a %s\n", actual, wanted);
        std::fflush(stderr);
        std::abort();
    }
#endif

    friend class GameObject;
    friend class SceneManager;
    friend class TypeIndex;
    static constexpr std::uint8_t kPassStart = 1, kPassUpdate = 2, kPassLateUpdate = 4;
    static constexpr std::uint8_t kPassAll = kPassStart | kPassUpdate | kPassLateUpdate;

    GameObject* owner_ = nullptr;
    SceneManager* listedBy_ = nullptr;  // the scene manager whose frame passes reach this component
    TypeIndex* indexedIn_ = nullptr;    // the look-up by type that lists it, at its class and place there
    std::uint32_t typeBucket_ = 0;
    std::uint32_t typeSlot_ = 0;
    std::uint64_t bornInPass_ = 0;      // the frame pass running when it was added, which passes it by
    std::uint32_t index_ = 0;           // place among the owner's components
    std::uint8_t passes_ = kPassAll;    // the frame hooks the class overrides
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

// A class keeps the do-nothing hook when naming it still gives Component's; an override the engine
// cannot name (not public) counts as an override.
template <class T>
concept KeepsDefaultStart =
    requires { requires std::is_same_v<decltype(&T::start), void (Component::*)()>; };
template <class T>
concept KeepsDefaultUpdate =
    requires { requires std::is_same_v<decltype(&T::update), void (Component::*)()>; };
template <class T>
concept KeepsDefaultLateUpdate =
    requires { requires std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>; };

template <class T>
constexpr std::uint8_t GameObject::framePasses() {
    return static_cast<std::uint8_t>((KeepsDefaultStart<T> ? 0 : Component::kPassStart) |
                                     (KeepsDefaultUpdate<T> ? 0 : Component::kPassUpdate) |
                                     (KeepsDefaultLateUpdate<T> ? 0 : Component::kPassLateUpdate));
}
}  // namespace zb
