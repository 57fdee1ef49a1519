#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

// The first copy of a process-wide component keeps the slot and survives scene loads; a copy that a
// later scene brings destroys its own object. Returns true for the copy that stays.
template <class T>
bool claimSingleInstance(T& self, zb::Ref<T>& slot) {
    if (T* existing = slot.get(); existing && existing != &self) {
        zb::GameObject::destroy(&self.gameObject());
        return false;
    }
    slot = self.template ref<T>();
    zb::GameObject::dontDestroyOnLoad(self.gameObject());
    return true;
}
