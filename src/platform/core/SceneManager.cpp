/*
 * Runs scene loads and the frame passes over components. Components due for a pass sit in one list
 * sorted by owner order and index; runPass walks it by position, while changes made by the
 * callbacks shift cursors, leave holes or are queued. Once the outermost pass ends, settle erases
 * the holes and applies the queued moves. A load empties the active scene, replaces it and hands
 * the new one to its builder; objects moved to the persistent scene stay.
 */
#include "platform/core/SceneManager.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace zb {

SceneManager::SceneManager() : active_(makeScene("")) {
    persistent_.manager_ = this;
    // Leaves the top bit of order numbers clear: the 5th object to join sorts as 5 here, while the
    // 3rd, in a loaded scene, sorts as 2^63 + 3 and comes later.
    persistent_.runsFirst_ = true;
}

std::unique_ptr<Scene> SceneManager::makeScene(const std::string& name) {
    auto scene = std::make_unique<Scene>(name);
    scene->manager_ = this;
    return scene;
}

SceneManager::~SceneManager() { unloadAll(); }

void SceneManager::unloadAll() {
    generation_ = ++generations_;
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
    // Inside a pass the caller may belong to the scene being unloaded. The pointers are copied
    // before destroyAll empties the scene's own vector.
    if (!cursors_.empty()) {
        keptForPass_.insert(keptForPass_.end(), active_->objects().begin(), active_->objects().end());
    }
    generation_ = ++generations_;
    active_->destroyAll();
    active_ = makeScene(name);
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
    // With 6 frames, progress reads 0.15 after the first call, 0.45 after the third and 0.9 after
    // the sixth; the count then stays at 0 while activation is held back.
    if (load->framesLeft > 0) --load->framesLeft;
    // Exactly 0.9 once ready: screens compare against it.
    load->progress = load->framesLeft == 0 ? 0.9f
                                           : 0.9f * static_cast<float>(load->framesTotal - load->framesLeft) /
                                                 static_cast<float>(load->framesTotal);
    if (load->framesLeft > 0 || !load->allowSceneActivation) return;
    // Cleared before loading, so an async load begun by the builder or a sceneLoaded handler stays
    // pending instead of being wiped afterwards.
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
        // Descends even below a child that was already persistent, as its own children may still
        // be in the loaded scene.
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

bool SceneManager::reachable(const Component& c, bool includeInactive) const {
    if (c.isDestroyed()) return false;
    const Scene* scene = c.owner_->scene_;
    if (scene != &persistent_ && scene != active_.get()) return false;
    return includeInactive || c.owner_->activeInHierarchy();
}

// Compares joined_, which changes as soon as an object moves, whereas passOrder_ may lag until the
// passes end; look-ups thus see the new order at once.
bool SceneManager::before(const Component* a, const Component* b) {
    if (a->owner_ != b->owner_) return a->owner_->joined_ < b->owner_->joined_;
    return a->index_ < b->index_;
}

// Finds the first slot not below the key: with (5,0), (5,2), (9,0) listed, (5,1) and (5,2) both
// give 1 and (10,0) gives 3, the list's size. Callers must check that the slot really matches.
std::size_t SceneManager::slotOf(std::uint64_t order, std::uint32_t index) const {
    const auto before = [](const Listed& l, std::pair<std::uint64_t, std::uint32_t> key) {
        return l.order < key.first || (l.order == key.first && l.index < key.second);
    };
    auto it = std::lower_bound(listed_.begin(), listed_.end(), std::pair{order, index}, before);
    return static_cast<std::size_t>(it - listed_.begin());
}

void SceneManager::list(Component& c) {
    if (c.listedBy_ || c.destroyed_ || c.owner_->destroyed_) return;
    auto passes =
        static_cast<std::uint8_t>(c.passes_ & (Component::kPassUpdate | Component::kPassLateUpdate));
    if (!c.started_ && c.passes_) passes |= Component::kPassStart;
    if (!passes) return;
    const std::uint64_t order = c.owner_->passOrder_;
    const std::size_t at = slotOf(order, c.index_);
    c.listedBy_ = this;
    if (passes & Component::kPassStart) ++awaitingStart_;
    if (at < listed_.size() && listed_[at].order == order && listed_[at].index == c.index_) {
        // Left and back within one pass: same place, so the pass still reaches it if not yet past.
        listed_[at].component = &c;
        listed_[at].passes = passes;
        --holes_;
        return;
    }
    listed_.insert(listed_.begin() + static_cast<std::ptrdiff_t>(at), Listed{order, c.index_, passes, &c});
    // Keeps each walk on the component it is calling: with a cursor at 3, an insert at 3 pushes
    // that component to 4 and the cursor follows, while an insert at 4 leaves the cursor alone and
    // is met next.
    for (auto& cursor : cursors_) {
        if (at <= cursor) ++cursor;
    }
}

void SceneManager::unlist(Component& c) {
    if (c.listedBy_ != this) return;
    c.listedBy_ = nullptr;
    const std::size_t at = slotOf(c.owner_->passOrder_, c.index_);
    if (at == listed_.size() || listed_[at].component != &c) return;
    if (listed_[at].passes & Component::kPassStart) --awaitingStart_;
    if (cursors_.empty()) {
        listed_.erase(listed_.begin() + static_cast<std::ptrdiff_t>(at));
    } else {
        // A pass is walking the list by position: keep the slot until it ends.
        listed_[at].component = nullptr;
        listed_[at].passes = 0;
        ++holes_;
    }
}

// Without components nothing is listed under the old key, so it can change at any time; otherwise
// a change during a pass would break the sort that slotOf relies on.
void SceneManager::reorder(const std::shared_ptr<GameObject>& obj, std::uint64_t order) {
    if (obj->components_.empty()) {
        obj->passOrder_ = order;
    } else if (cursors_.empty()) {
        relist(*obj, order);
    } else {
        reorders_.emplace_back(obj, order);
    }
}

void SceneManager::relist(GameObject& obj, std::uint64_t order) {
    // Unlisting finds the slot through passOrder_, so it must come before the new order is set.
    for (auto& c : obj.components_) unlist(*c);
    obj.passOrder_ = order;
    for (auto& c : obj.components_) {
        if (c->enableCalled_) list(*c);
    }
}

void SceneManager::settle() {
    if (holes_ > 0) {
        std::erase_if(listed_, [](const Listed& l) { return l.component == nullptr; });
        holes_ = 0;
    }
    auto moves = std::move(reorders_);
    reorders_.clear();
    for (auto& [obj, order] : moves) relist(*obj, order);
    // Freed last: their components leave this list as they go.
    auto kept = std::move(keptForPass_);
    keptForPass_.clear();
}

void SceneManager::runPass(bool update) {
    // Only what existed, on objects active, when the pass began: objects and components created
    // during it wait for the next frame.
    const std::uint64_t pass = ++pass_;
    // A component stamped 7 is skipped by pass 7 and open to pass 8. An object whose activity
    // changed during this pass counts only if it was active before, and the component must still
    // be active now.
    const auto reached = [pass](const Component& c) {
        if (c.bornInPass_ >= pass) return false;
        const GameObject& o = *c.owner_;
        return (o.activityPass_ < pass || o.activeBeforePass_) && c.isActiveAndEnabled();
    };
    struct Walk {
        SceneManager& sm;
        // An index rather than a reference, because a nested pass may reallocate cursors_. Only
        // the outermost pass settles: erasing slots earlier would shift positions under an outer
        // walk.
        std::size_t depth;
        explicit Walk(SceneManager& m) : sm(m), depth(m.cursors_.size()) { sm.cursors_.push_back(0); }
        ~Walk() {
            sm.cursors_.pop_back();
            if (sm.cursors_.empty()) sm.settle();
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        std::size_t& at() { return sm.cursors_[depth]; }
    } walk(*this);

    if (update && awaitingStart_ > 0) {
        for (walk.at() = 0; walk.at() < listed_.size(); ++walk.at()) {
            Listed& slot = listed_[walk.at()];
            // A hole has passes 0, so this test also keeps its null component from being used.
            if (!(slot.passes & Component::kPassStart)) continue;
            Component* c = slot.component;
            if (!reached(*c)) continue;
            // Cleared and counted before the call: if start() disables its own component, unlist
            // does not lower awaitingStart_ a second time.
            slot.passes &= static_cast<std::uint8_t>(~Component::kPassStart);
            --awaitingStart_;
            c->started_ = true;
            c->start();
            // Nothing more to run for it: it leaves the passes (its slot may have moved meanwhile).
            const Listed& now = listed_[walk.at()];
            if (now.component == c && !(now.passes & (Component::kPassUpdate | Component::kPassLateUpdate))) {
                unlist(*c);
            }
        }
    }
    const std::uint8_t wanted = update ? Component::kPassUpdate : Component::kPassLateUpdate;
    for (walk.at() = 0; walk.at() < listed_.size(); ++walk.at()) {
        const Listed& slot = listed_[walk.at()];
        if (!(slot.passes & wanted)) continue;
        Component* c = slot.component;
        // Holds back a component listed too late for the start loop above: its update waits until
        // a later pass has run start().
        if (!c->started_ || !reached(*c)) continue;
        if (update) {
            c->update();
        } else {
            c->lateUpdate();
        }
    }
}

void SceneManager::updateAll() { runPass(true); }

void SceneManager::lateUpdateAll() { runPass(false); }

void SceneManager::endFrame() {
    persistent_.removeDestroyed();
    active_->removeDestroyed();
}

}  // namespace zb
