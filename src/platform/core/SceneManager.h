#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeIndex.h"

namespace zb {

class Component;
class GameObject;

// A scene load in progress: progress rises over a few frames, then the scene is built.
struct SceneLoad {
    std::string sceneName;
    float progress = 0.0f;
    bool isDone = false;
    // While false the load stops at progress 0.9 and the scene waits to come in.
    bool allowSceneActivation = true;
    int framesLeft = 0;
    int framesTotal = 0;
};

// Scenes are built by registered builders. Loading replaces the active scene; objects marked to
// survive loads live in a scene of their own that is never unloaded.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    static constexpr int kLoadFrames = 6;

    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    void registerScene(const std::string& name, Builder builder);
    bool hasScene(const std::string& name) const { return builders_.count(name) > 0; }

    void loadScene(const std::string& name);
    // Starts a load that completes kLoadFrames frames later; the returned state is updated each frame.
    std::shared_ptr<SceneLoad> loadSceneAsync(const std::string& name);
    bool isLoading() const { return pending_ != nullptr; }

    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return persistent_; }
    void keepAcrossLoads(GameObject& root);

    // Every live object of the loaded scenes, persistent ones first, in creation order.
    std::vector<std::shared_ptr<GameObject>> allObjects() const;
    GameObject* find(const std::string& name) const;
    // The components of a type in the loaded scenes, in the order of allObjects (persistent ones
    // first). For set-up and rare look-ups: a caller that needs one every frame keeps its Ref.
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const;

    // Changes whenever a scene is loaded or unloaded, in any manager: what was looked up in the
    // scenes before may be gone, and what was missing may have come.
    std::uint64_t sceneGeneration() const { return generation_; }
    // Grows whenever a component that is a T joins the scenes.
    template <class T>
    std::uint64_t additionsOf() const {
        return types_.additionsOf<T>();
    }

    // Raised after a scene was built (the store checkpoints here).
    Event<const std::string&> sceneLoaded;

    // Frame phases, driven by the engine.
    void advanceLoads();
    void updateAll();
    void lateUpdateAll();
    void endFrame();
    void unloadAll();

private:
    friend class GameObject;
    friend class Scene;

    // What the frame passes reach: enabled components of active objects whose class has a start still
    // to run, an update or a late update, in the order of allObjects. A pass walks it by position, so
    // a component enabled during a pass is reached by it only if the pass has not gone past its place.
    struct Listed {
        std::uint64_t order;   // the owner's place
        std::uint32_t index;   // the component's place on its owner
        std::uint8_t passes;   // the class's update and late update, and start until it has run
        Component* component;  // null once left during a pass; the slot goes when the pass ends
    };
    void list(Component& c);
    void unlist(Component& c);
    std::size_t slotOf(std::uint64_t order, std::uint32_t index) const;
    // An object joined one of the scenes at the given place.
    void reorder(const std::shared_ptr<GameObject>& obj, std::uint64_t order);
    void relist(GameObject& obj, std::uint64_t order);
    void runPass(bool update);
    bool reachable(const Component& c, bool includeInactive) const;
    static bool before(const Component* a, const Component* b);
    template <class T>
    std::vector<Component*> ofType(bool includeInactive) const;
    void settle();
    std::unique_ptr<Scene> makeScene(const std::string& name);

    // Numbers the passes of every manager; components and activity changes are stamped with it.
    static inline std::uint64_t pass_ = 1;
    static inline std::uint64_t generations_ = 0;

    std::uint64_t generation_ = ++generations_;
    // Every live component of the loaded scenes by class (mutable: look-ups learn which classes a
    // queried type covers).
    mutable TypeIndex types_;

    std::map<std::string, Builder> builders_;
    std::vector<Listed> listed_;
    std::vector<std::size_t> cursors_;  // one per pass in progress (a pass may run inside another)
    std::size_t holes_ = 0;
    std::size_t awaitingStart_ = 0;
    // Held until the passes in progress end: moves between scenes keep the order the passes began
    // with, and the objects of a scene unloaded by a component outlive that component's call.
    std::vector<std::pair<std::shared_ptr<GameObject>, std::uint64_t>> reorders_;
    std::vector<std::shared_ptr<GameObject>> keptForPass_;
    std::unique_ptr<Scene> active_;
    Scene persistent_{"DontDestroyOnLoad"};
    std::shared_ptr<SceneLoad> pending_;
};

}  // namespace zb

#include "platform/core/Component.h"

namespace zb {

template <class T>
std::vector<Component*> SceneManager::ofType(bool includeInactive) const {
    std::vector<Component*> found;
    types_.forEach<T>([&](Component& c) {
        if (reachable(c, includeInactive)) found.push_back(&c);
    });
    return found;
}

template <class T>
std::vector<T*> SceneManager::findObjectsOfType(bool includeInactive) const {
    auto found = ofType<T>(includeInactive);
    std::sort(found.begin(), found.end(), &SceneManager::before);
    std::vector<T*> out;
    out.reserve(found.size());
    for (Component* c : found) out.push_back(dynamic_cast<T*>(c));
    return out;
}

template <class T>
T* SceneManager::findObjectOfType(bool includeInactive) const {
    Component* first = nullptr;
    types_.forEach<T>([&](Component& c) {
        if ((!first || before(&c, first)) && reachable(c, includeInactive)) first = &c;
    });
    return first ? dynamic_cast<T*>(first) : nullptr;
}

}  // namespace zb

