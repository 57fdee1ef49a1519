/*
 * Supplies the base stack pop-up with its material-specific parts: finding a stack and its
 * definition by key, and asking for the sale. It holds no stack itself, as the base calls
 * findStack again for each redraw, quantity change and sale.
 */
#include "items/ResItemInfoPop.h"

#include "data/DataHolder.h"
#include "items/Inventory.h"
#include "items/InventoryManager.h"
#include "items/ItemFactory.h"
#include "items/MainItemsDefine.h"

void ResItemInfoPop::init(const ResourceItemInven& stack) { open(stack.key); }

bool ResItemInfoPop::findStack(const std::string& key, Stack& out) const {
    DataHolder* hub = DataHolder::Instance();
    if (!hub || !hub->inventory || !hub->mainItemsDefine) return false;
    const ResourceItemInven* s = hub->inventory->getResbyKey(key);
    if (!s) return false;
    // The fields are filled before the definition is checked, so they count only when the result
    // is true.
    out.code = s->code;
    out.number = s->number;
    out.define = hub->mainItemsDefine->getResByCode(s->code);
    return out.define != nullptr;
}

void ResItemInfoPop::askToSell(const std::string& key, const std::string& code, int quantity) {
    if (InventoryManager* manager = InventoryManager::Instance())
        manager->showSellPop(ItemFactory::makeASellRes(key, code, quantity));
}
