/*
 * Finds a scroll's recipe, compares it with the shared inventory and turns the scroll and its
 * materials into the product. Crafting makes all its own checks before the first change, so a
 * refusal by one of them leaves the inventory as it was. After them the order is fixed: take the
 * materials, remove the scroll, add the product.
 */
#include "items/ScrollItemInven.h"

#include <algorithm>

#include "data/GameError.h"
#include "items/Inventory.h"
#include "items/ItemFactory.h"
#include "items/ItemLinks.h"
#include "items/MainItemsDefine.h"
#include "items/ScrollItem.h"

namespace {
Inventory* sharedInventory() {
    const ItemLinks* links = ItemLinks::installed;
    return links ? links->inventory() : nullptr;
}

Inventory& ownerInventory() {
    Inventory* inventory = sharedInventory();
    if (!inventory) throw GameError("NOT_EXIST");
    return *inventory;
}
}  // namespace

const ScrollItem* ScrollItemInven::getDefine() const {
    const MainItemsDefine* defs = ItemFactory::definitions();
    return defs ? defs->getScrollByCode(code) : nullptr;
}

bool ScrollItemInven::canCraft() const {
    const ScrollItem* def = getDefine();
    Inventory* inventory = sharedInventory();
    if (!def || !inventory) return false;
    // One material that falls short refuses the whole recipe; a recipe without materials passes.
    for (const auto& need : def->getCostRes()) {
        if (inventory->getAllResByCode(need.code) < need.cost) return false;
    }
    return true;
}

void ScrollItemInven::craft() const {
    // `this` may be the entry inside the inventory's list, which the removal below moves over.
    const std::string ownKey = key;
    const ScrollItem* def = getDefine();
    const MainItemsDefine* defs = ItemFactory::definitions();
    if (!def || !defs || !defs->getMainByCode(def->codeProduct)) throw GameError("NOT_EXIST");
    Inventory& inv = ownerInventory();
    // The key is searched for because this object may be a copy of a scroll that has since been
    // sold or used.
    const auto owned = std::find_if(inv.scrollItems.begin(), inv.scrollItems.end(),
                                    [&](const ScrollItemInven& s) { return s.key == ownKey; });
    if (owned == inv.scrollItems.end()) throw GameError("NOT_EXIST");
    if (!canCraft()) throw GameError("NOT_ENOUGHT_RES");
    if (inv.getFreeSlotMain() <= 0) throw GameError("FAIL");

    for (const auto& need : def->getCostRes()) inv.minusResourceItem(need.code, need.cost);
    // Emptied stacks would otherwise be stored with 0 and hold a material slot until the next save.
    inv.clearResList();
    std::erase_if(inv.scrollItems, [&](const ScrollItemInven& s) { return s.key == ownKey; });
    // By now `this` may be a different scroll or a removed one, so nothing is read through it. The
    // recipe is still valid, as it belongs to the definitions and not to the list.
    inv.pickUpAItem(ItemFactory::makeAMainItem(def->codeProduct));
}
