/*
 * Supplies the consumable side of the stack pop-up: finding a stack by its key, pairing it with
 * its definition, and passing a sale on to the inventory manager.
 */
#include "items/AttritionInfoPop.h"

#include "data/DataHolder.h"
#include "items/Inventory.h"
#include "items/InventoryManager.h"
#include "items/ItemFactory.h"
#include "items/MainItemsDefine.h"

void AttritionInfoPop::init(const AttritionItemInven& stack) { open(stack.key); }

bool AttritionInfoPop::findStack(const std::string& key, Stack& out) const {
    DataHolder* hub = DataHolder::Instance();
    if (!hub || !hub->inventory || !hub->mainItemsDefine) return false;
    const AttritionItemInven* s = hub->inventory->getAttbyKey(key);
    if (!s) return false;
    out.code = s->code;
    out.number = s->number;
    out.define = hub->mainItemsDefine->getAttrByCode(s->code);
    // When the definition is missing, out already holds the code and number, so a caller must
    // check the result before using it.
    return out.define != nullptr;
}

void AttritionInfoPop::askToSell(const std::string& key, const std::string& code, int quantity) {
    if (InventoryManager* manager = InventoryManager::Instance())
        manager->showSellPop(ItemFactory::makeASellAtt(key, code, quantity));
}
