#pragma once
#include "items/EquipmentSlot.h"
#include "items/InventoryGrid.h"

// The equipment grid: item i in cell i, in the order obtained, with a mark on what the current
// hero wears; then the open cells, then the locked ones.
class EquippmentWrapper : public InventoryGrid<EquipmentSlot> {
protected:
    int cellCount(const Inventory& inv) const override;
    void drawSlot(EquipmentSlot& slot, int index, const Inventory& inv, const MainItemsDefine& defs) override;
    int used(const Inventory& inv) const override { return static_cast<int>(inv.mainItems.size()); }
    int open(const Inventory& inv) const override { return inv.currentOpenSlotMainItem; }
};
