/*
 * Lights the attack, defence and HP icons at level start once the stat video was watched, and
 * switches icons for other code.
 */
#include "hero/BonusIconControl.h"

#include "data/DataHolder.h"
#include "platform/core/FindInstance.h"

BonusIconControl* BonusIconControl::Instance() {
    return zb::findInstance(instance_);
}

void BonusIconControl::start() {
    if (!DataHolder::watchedVideoAddStat) return;
    show(att);
    show(def);
    show(hp);
}

void BonusIconControl::show(const zb::Ref<zb::GameObject>& icon, bool visible) {
    if (auto* o = icon.get()) o->setActive(visible);
}
