/*
 * Takes game objects and their components through attaching, waking, enabling, disabling and
 * destruction. A component wakes once, when its object is first active in the hierarchy, and
 * enableCalled_ pairs each onEnable with one onDisable. Switching an object on or off walks down
 * its subtree; destroying one runs children first and only marks things destroyed, leaving the
 * scene to free them. Callbacks may change the object in the middle of a walk, so the walks use
 * copied lists and state is tested again after awake.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeIndex.h"

namespace zb {

GameObject::GameObject(std::string n) : name(std::move(n)), transform_(*this) {}

GameObject::~GameObject() {
    // An object freed without destroy can still have components listed and indexed, so they are
    // taken out before their memory goes.
    for (auto& c : components_) {
        if (c->listedBy_) c->listedBy_->unlist(*c);
        if (c->indexedIn_) c->indexedIn_->remove(*c);
    }
    transform_.detach();
    // Surviving children become roots instead of pointing at a freed transform.
    for (auto* child : transform_.children_) child->parent_ = nullptr;
}

Ref<GameObject> GameObject::create(const std::string& name, GameObject* parent) {
    Scene* scene = parent ? parent->scene_ : &Engine::current().scenes().activeScene();
    auto obj = scene->add(std::make_shared<GameObject>(name));
    if (parent) obj->transform_.setParent(&parent->transform_);
    return obj->ref();
}

bool GameObject::activeInHierarchy() const {
    if (destroyed_) return false;
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (!t->gameObject().active_) return false;
    }
    return true;
}

bool GameObject::isComponentDestroyed(const Component& c) { return c.destroyed_; }

// The bookkeeping comes before awake so that the callback finds its owner in place. On an inactive
// object awake waits for propagateActive. The conditions are tested again afterwards because awake
// may disable or destroy the component or switch the object off.
void GameObject::attach(std::shared_ptr<Component> c, std::uint8_t passes) {
    c->owner_ = this;
    c->index_ = static_cast<std::uint32_t>(components_.size());
    c->passes_ = passes;
    c->bornInPass_ = SceneManager::pass_;
    components_.push_back(c);
    if (scene_ && scene_->manager_) scene_->manager_->types_.add(*c);
    if (activeInHierarchy()) {
        c->awoken_ = true;
        c->awake();
        if (c->enabled_ && !c->destroyed_ && activeInHierarchy()) enableComponent(*c);
    }
}

void GameObject::enableComponent(Component& c) {
    if (c.enableCalled_) return;
    // Set before the callback, so a nested call from onEnable returns at once.
    c.enableCalled_ = true;
    if (scene_ && scene_->manager_) scene_->manager_->list(c);
    c.onEnable();
}

void GameObject::disableComponent(Component& c) {
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    if (c.listedBy_) c.listedBy_->unlist(c);
    c.onDisable();
}

void GameObject::setActive(bool active) {
    if (destroyed_ || active_ == active) return;
    // Only a change in the effective state is passed on: switching on a child of an inactive
    // parent sets its flag and calls nothing.
    const bool wasActive = activeInHierarchy();
    active_ = active;
    const bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) propagateActive(nowActive);
}

void GameObject::propagateActive(bool nowActive) {
    // Only the first change in a pass records the earlier state. An object that goes on, off and
    // on again within one pass keeps activeBeforePass_ false.
    if (activityPass_ != SceneManager::pass_) {
        activityPass_ = SceneManager::pass_;
        activeBeforePass_ = !nowActive;
    }
    // Children that are inactive themselves do not change state.
    auto comps = components_;
    // A component added by a callback is not in the copy; attach has already woken it if the
    // object was active.
    for (auto& c : comps) {
        if (c->destroyed_) continue;
        if (nowActive) {
            if (!c->awoken_) {
                c->awoken_ = true;
                c->awake();
            }
            if (c->enabled_ && activeInHierarchy()) enableComponent(*c);
        } else {
            Engine::current().routines().stopAll(c.get());
            disableComponent(*c);
        }
    }
    auto children = transform_.children();
    for (auto* child : children) {
        if (child->gameObject().active_) child->gameObject().propagateActive(nowActive);
    }
}

void GameObject::destroy(GameObject* obj) {
    if (!obj || obj->destroyed_) return;
    obj->destroyRecursive();
}

void GameObject::destroyRecursive() {
    auto children = transform_.children();
    for (auto* child : children) child->gameObject().destroyRecursive();
    // Read before destroyed_ is set, since activeInHierarchy is false from then on and onDisable
    // would be skipped.
    const bool wasActive = activeInHierarchy();
    // Plain pointers: components_ keeps owning them, and copying shared pointers costs two atomic
    // operations each over a whole scene.
    std::vector<Component*> comps;
    comps.reserve(components_.size());
    for (const auto& c : components_) comps.push_back(c.get());
    for (Component* c : comps) {
        if (c->destroyed_) continue;
        Engine::current().routines().stopAll(c);
        if (wasActive) disableComponent(*c);
        // A component that never woke gets no onDestroy.
        if (c->awoken_) c->onDestroy();
        c->destroyed_ = true;
        if (c->listedBy_) c->listedBy_->unlist(*c);
        if (c->indexedIn_) c->indexedIn_->remove(*c);
    }
    destroyed_ = true;
    if (scene_) scene_->markDirty();
}

void GameObject::dontDestroyOnLoad(GameObject& obj) {
    // Any object stands for its whole tree: with A over B over C, passing C keeps A.
    GameObject* root = &obj;
    while (root->transform_.parent()) root = &root->transform_.parent()->gameObject();
    Engine::current().scenes().keepAcrossLoads(*root);
}

GameObject* GameObject::findChild(const std::string& childName) const {
    // Searches direct children only; inactive ones count, and the first match wins.
    for (auto* child : transform_.children()) {
        if (child->gameObject().name == childName && !child->gameObject().destroyed_) return &child->gameObject();
    }
    return nullptr;
}

}  // namespace zb
