/*
 * Lays out the equipment cells from the item list and the open slot count. With 6 items, 19 open
 * slots and a maximum of 40, cells 0 to 5 hold items, 6 to 18 are empty and 19 to 39 are locked.
 */
#include "items/EquippmentWrapper.h"

#include <algorithm>

#include "data/PlayerData.h"

int EquippmentWrapper::cellCount(const Inventory& inv) const {
    // Items beyond the maximum still get cells: 43 items against 40 give 43.
    return std::max(inv.maxSlotMainItem, static_cast<int>(inv.mainItems.size()));
}

void EquippmentWrapper::drawSlot(EquipmentSlot& slot, int index, const Inventory& inv, const MainItemsDefine& defs) {
    const auto i = static_cast<std::size_t>(index);
    if (i < inv.mainItems.size()) {
        const MainItemInven& item = inv.mainItems[i];
        if (const MainItem* define = defs.getMainByCode(item.code)) {
            DataHolder* hub = DataHolder::Instance();
            const int kind = static_cast<int>(define->getItemType());
            slot.setItem(item, *define, hub->playerData && hub->playerData->isEquipped(kind, item.key));
            return;
        }
        // An item whose definition is gone still takes its cell; it shows as empty.
        slot.showEmpty();
        return;
    }
    if (index < inv.currentOpenSlotMainItem)
        slot.showEmpty();
    else
        slot.showLocked();
}
