/*
 * Fills a grid cell from a consumable stack and opens that stack's pop-up when a filled cell is
 * clicked.
 */
#include "items/AttritionItemSlot.h"

#include "data/DataHolder.h"
#include "items/AttritionItem.h"
#include "items/Inventory.h"
#include "items/InventoryManager.h"
#include "ui/SoundManager.h"

void AttritionItemSlot::setItem(const AttritionItemInven& stack, const AttritionItem& define) {
    showItem(define);
    // Only the key is kept. A click looks the stack up again, so the cell holds no pointer into
    // the inventory.
    key_ = stack.key;
    showNumber(stack.number);
}

void AttritionItemSlot::onClick() {
    if (state() != State::Filled) return;
    DataHolder* hub = DataHolder::Instance();
    InventoryManager* manager = InventoryManager::Instance();
    if (!hub || !hub->inventory || !manager) return;
    SoundManager::play("ButtonClick");
    manager->showAttritionItemInfoPop(hub->inventory->getAttbyKey(key_));
}
