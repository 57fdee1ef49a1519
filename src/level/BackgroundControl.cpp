/*
 * Falls back to map 1 when none is selected, then switches on that map's objects; maps other than
 * 1 and 2 activate nothing.
 */
#include "level/BackgroundControl.h"

#include "data/DataHolder.h"

void BackgroundControl::awake() {
    if (DataHolder::selectedMap == 0) DataHolder::selectedMap = 1;
    const std::vector<zb::Ref<zb::GameObject>>* set = nullptr;
    if (DataHolder::selectedMap == 1) set = &bg1;
    if (DataHolder::selectedMap == 2) set = &bg2;
    if (!set) return;
    for (const auto& r : *set) {
        if (auto* o = r.get()) o->setActive(true);
    }
}
