#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/SceneManager.h"

namespace zb {

// An active T of the loaded scenes for a caller that asks every frame: the first one when searched,
// then held by a weak handle and searched for again only once it is gone or switched off, or a scene
// was loaded or unloaded.
template <class T>
class SceneLookup {
public:
    T* get(const SceneManager& scenes) {
        T* t = held_.get();
        if (t && generation_ == scenes.sceneGeneration() && t->gameObject().activeInHierarchy()) return t;
        t = scenes.findObjectOfType<T>();
        held_ = t ? t->template ref<T>() : Ref<T>();
        generation_ = scenes.sceneGeneration();
        return t;
    }

private:
    Ref<T> held_;
    std::uint64_t generation_ = 0;
};

}  // namespace zb
