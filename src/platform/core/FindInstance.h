#pragma once
#include "platform/core/Engine.h"

namespace zb {

// A scene component's single instance: the cached one while it lives, else the first in the loaded
// scenes (inactive ones included), remembered. Never creates one, so callers test for presence.
template <class T>
T* findInstance(Ref<T>& cache) {
    if (T* t = cache.get()) return t;
    if (!Engine::exists()) return nullptr;
    T* found = Engine::current().scenes().findObjectOfType<T>(true);
    if (found) cache = found->template ref<T>();
    return found;
}

}  // namespace zb
