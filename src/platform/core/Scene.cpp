#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeIndex.h"

namespace zb {

namespace {
// Objects are numbered as they join a scene, so a scene's order is the order of these numbers.
std::uint64_t g_joined = 0;
}  // namespace

Scene::~Scene() { destroyAll(); }

GameObject* Scene::add(std::shared_ptr<GameObject> obj) {
    obj->scene_ = this;
    objects_.push_back(obj);
    // The manager's own scene runs before the loaded one.
    const std::uint64_t order = (runsFirst_ ? 0 : std::uint64_t{1} << 63) | ++g_joined;
    obj->joined_ = order;
    if (manager_) {
        // Components added before the object joined become known by type now.
        if (!obj->destroyed_) {
            for (auto& c : obj->components_) {
                if (!c->isDestroyed()) manager_->types_.add(*c);
            }
        }
        manager_->reorder(obj, order);
    } else {
        obj->passOrder_ = order;
    }
    return obj.get();
}

std::shared_ptr<GameObject> Scene::take(GameObject& obj) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](auto& p) { return p.get() == &obj; });
    if (it == objects_.end()) return nullptr;
    auto p = *it;
    objects_.erase(it);
    return p;
}

GameObject* Scene::find(const std::string& objName) const {
    for (auto& o : objects_) {
        if (o->name == objName && !o->isDestroyed()) return o.get();
    }
    return nullptr;
}

void Scene::destroyAll() {
    auto copy = objects_;
    for (auto& o : copy) {
        if (!o->transform().parent()) GameObject::destroy(o.get());
    }
    for (auto& o : copy) GameObject::destroy(o.get());
    objects_.clear();
    dirty_ = false;
}

void Scene::removeDestroyed() {
    if (!dirty_) return;
    dirty_ = false;
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](auto& o) { return o->isDestroyed(); }),
                   objects_.end());
}

}  // namespace zb
