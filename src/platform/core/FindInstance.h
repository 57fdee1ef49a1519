#pragma once
#include <cstdint>

#include "platform/core/Engine.h"

namespace zb {

namespace detail {
// That no T was in the scenes, as of a scene generation and a count of T's that had joined them.
template <class T>
struct MissingInstance {
    static inline std::uint64_t generation = 0;
    static inline std::uint64_t additions = 0;
};
}  // namespace detail

// A scene component's single instance: the cached one while it lives, else the first in the loaded
// scenes (inactive ones included), remembered. A missing one is remembered too, until a scene is
// loaded or unloaded or a T joins, so asking every frame for what is not there costs no search.
// Never creates one, so callers test for presence.
template <class T>
T* findInstance(Ref<T>& cache) {
    if (T* t = cache.get()) return t;
    if (!Engine::exists()) return nullptr;
    const SceneManager& scenes = Engine::current().scenes();
    using Missing = detail::MissingInstance<T>;
    const std::uint64_t generation = scenes.sceneGeneration();
    const std::uint64_t additions = scenes.additionsOf<T>();
    if (Missing::generation == generation && Missing::additions == additions) return nullptr;
    T* found = scenes.findObjectOfType<T>(true);
    if (found) {
        cache = found->template ref<T>();
    } else {
        Missing::generation = generation;
        Missing::additions = additions;
    }
    return found;
}

}  // namespace zb
