/*
 * Lays scrolls and material stacks out as one run of cells and decides what each index shows.
 */
#include "items/ResourceItemWrawpper.h"

#include <algorithm>

int ResourceItemWrawpper::cellCount(const Inventory& inv) const {
    // Goes past the slot limit when more is owned, so no entry lacks a cell.
    return std::max(inv.maxSlotMainItem, used(inv));
}

void ResourceItemWrawpper::drawSlot(ResourceItemSlot& slot, int index, const Inventory& inv,
                                    const MainItemsDefine& defs) {
    const auto i = static_cast<std::size_t>(index);
    const std::size_t scrolls = inv.scrollItems.size();
    if (i < scrolls) {
        const ScrollItemInven& scroll = inv.scrollItems[i];
        if (const ScrollItem* define = defs.getScrollByCode(scroll.code)) return slot.setScroll(scroll, *define);
        // An entry without a definition keeps its cell, so the later entries do not shift.
        return slot.showEmpty();
    }
    if (i < scrolls + inv.resourceItems.size()) {
        // With 3 scrolls, cell 5 shows stack 2.
        const ResourceItemInven& stack = inv.resourceItems[i - scrolls];
        if (const ResourceItem* define = defs.getResByCode(stack.code)) return slot.setRes(stack, *define);
        return slot.showEmpty();
    }
    if (index < inv.currentOpenSlotResource)
        slot.showEmpty();
    else
        slot.showLocked();
}
