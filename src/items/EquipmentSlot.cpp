/*
 * Draws an owned item on top of the base slot's picture and remembers only its key. A click turns
 * that key back into the inventory entry and hands it to the pop-up.
 */
#include "items/EquipmentSlot.h"

#include "data/DataHolder.h"
#include "items/Inventory.h"
#include "items/InventoryManager.h"
#include "items/MainItem.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/SoundManager.h"

void EquipmentSlot::clearExtras() {
    key_.clear();
    if (auto* t = levelTxt.get()) t->gameObject().setActive(false);
    if (auto* m = equippedMark.get()) m->setActive(false);
}

void EquipmentSlot::setItem(const MainItemInven& item, const MainItem& define, bool equipped) {
    showItem(define);
    key_ = item.key;
    if (auto* t = levelTxt.get()) {
        t->gameObject().setActive(true);
        t->setText(item.getLevelString());
    }
    if (auto* m = equippedMark.get()) m->setActive(equipped);
}

void EquipmentSlot::onClick() {
    // Looking the entry up at click time avoids holding a pointer into the equipment list, which
    // goes stale when that list changes.
    if (state() != State::Filled) return;
    DataHolder* hub = DataHolder::Instance();
    InventoryManager* manager = InventoryManager::Instance();
    if (!hub || !hub->inventory || !manager) return;
    SoundManager::play("ButtonClick");
    manager->showMainItemInfoPop(hub->inventory->getMainItemByKey(key_));
}
