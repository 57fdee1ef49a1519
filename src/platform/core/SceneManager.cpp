#include "platform/core/SceneManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace zb {

SceneManager::SceneManager() : active_(std::make_unique<Scene>("")) {}

SceneManager::~SceneManager() { unloadAll(); }

void SceneManager::unloadAll() {
    if (active_) active_->destroyAll();
    persistent_.destroyAll();
}

void SceneManager::registerScene(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

void SceneManager::loadScene(const std::string& name) {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        Log::error("no scene named " + name);
        return;
    }
    active_->destroyAll();
    active_ = std::make_unique<Scene>(name);
    Log::info("load scene " + name);
    it->second(*active_);
    sceneLoaded.raise(name);
}

std::shared_ptr<SceneLoad> SceneManager::loadSceneAsync(const std::string& name) {
    auto load = std::make_shared<SceneLoad>();
    load->sceneName = name;
    if (!hasScene(name)) {
        Log::error("no scene named " + name);
        load->isDone = true;
        return load;
    }
    load->framesLeft = load->framesTotal = kLoadFrames;
    pending_ = load;
    return load;
}

void SceneManager::advanceLoads() {
    if (!pending_) return;
    auto load = pending_;
    if (load->framesLeft > 0) --load->framesLeft;
    // Exactly 0.9 once ready: screens compare against it.
    load->progress = load->framesLeft == 0 ? 0.9f
                                           : 0.9f * static_cast<float>(load->framesTotal - load->framesLeft) /
                                                 static_cast<float>(load->framesTotal);
    if (load->framesLeft > 0 || !load->allowSceneActivation) return;
    pending_ = nullptr;
    loadScene(load->sceneName);
    load->progress = 1.0f;
    load->isDone = true;
}

void SceneManager::keepAcrossLoads(GameObject& root) {
    if (root.scene_ == &persistent_) return;
    auto owned = root.scene_ ? root.scene_->take(root) : nullptr;
    if (!owned) return;
    persistent_.add(owned);
    // Children follow their root.
    std::vector<Transform*> stack(root.transform().children().begin(), root.transform().children().end());
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        GameObject& child = t->gameObject();
        if (child.scene_ && child.scene_ != &persistent_) {
            if (auto p = child.scene_->take(child)) persistent_.add(p);
        }
        for (auto* c : t->children()) stack.push_back(c);
    }
}

std::vector<std::shared_ptr<GameObject>> SceneManager::allObjects() const {
    std::vector<std::shared_ptr<GameObject>> out;
    out.reserve(persistent_.objects().size() + active_->objects().size());
    for (auto& o : persistent_.objects()) {
        if (!o->isDestroyed()) out.push_back(o);
    }
    for (auto& o : active_->objects()) {
        if (!o->isDestroyed()) out.push_back(o);
    }
    return out;
}

GameObject* SceneManager::find(const std::string& name) const {
    if (auto* o = persistent_.find(name)) return o;
    return active_->find(name);
}

void SceneManager::forEachComponent(const std::function<void(Component&)>& fn, bool startFirst) {
    // Objects and components created during this pass wait for the next frame.
    auto objects = allObjects();
    std::vector<std::shared_ptr<Component>> comps;
    for (auto& o : objects) {
        if (!o->activeInHierarchy()) continue;
        for (auto& c : o->components()) comps.push_back(c);
    }
    if (startFirst) {
        for (auto& c : comps) {
            if (!c->started_ && c->isActiveAndEnabled()) {
                c->started_ = true;
                c->start();
            }
        }
    }
    for (auto& c : comps) {
        if (c->started_ && c->isActiveAndEnabled()) fn(*c);
    }
}

void SceneManager::updateAll() {
    forEachComponent([](Component& c) { c.update(); }, true);
}

void SceneManager::lateUpdateAll() {
    forEachComponent([](Component& c) { c.lateUpdate(); }, false);
}

void SceneManager::endFrame() {
    persistent_.removeDestroyed();
    active_->removeDestroyed();
}

}  // namespace zb
