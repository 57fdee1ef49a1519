/*
 * Decides how many cells the consumables grid has and what each one draws.
 */
#include "items/AttritionItemWrapper.h"

#include <algorithm>

int AttritionItemWrapper::cellCount(const Inventory& inv) const {
    // With 20 slots and 23 stacks the grid has 23 cells.
    return std::max(inv.maxSlotMainItem, used(inv));
}

void AttritionItemWrapper::drawSlot(AttritionItemSlot& slot, int index, const Inventory& inv,
                                    const MainItemsDefine& defs) {
    const auto i = static_cast<std::size_t>(index);
    if (i < inv.attritionItems.size()) {
        const AttritionItemInven& stack = inv.attritionItems[i];
        if (const AttritionItem* define = defs.getAttrByCode(stack.code)) return slot.setItem(stack, *define);
        // A stack without a definition leaves its cell empty, so later stacks keep their places.
        return slot.showEmpty();
    }
    if (index < inv.currentOpenSlotAttrition)
        slot.showEmpty();
    else
        slot.showLocked();
}
