#pragma once
#include <memory>
#include <string>
#include <vector>

namespace zb {

class GameObject;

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
    std::string name_;
    std::vector<std::shared_ptr<GameObject>> objects_;
    bool dirty_ = false;
};

}  // namespace zb
