#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zb {

class GameObject;
class SceneManager;

// The objects of one loaded scene, in creation order.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    GameObject* add(std::shared_ptr<GameObject> obj);
    std::shared_ptr<GameObject> take(GameObject& obj);  // removes without destroying
    const std::vector<std::shared_ptr<GameObject>>& objects() const { return objects_; }
    GameObject* find(const std::string& name) const;

    void destroyAll();
    void markDirty() { dirty_ = true; }
    void removeDestroyed();  // end of frame: frees what was destroyed during it

private:
    friend class SceneManager;
    friend class GameObject;

    std::string name_;
    std::vector<std::shared_ptr<GameObject>> objects_;
    // Set for the scenes a manager runs: objects added here join its frame passes, in this order.
    SceneManager* manager_ = nullptr;
    bool runsFirst_ = false;
    bool dirty_ = false;
};

}  // namespace zb
