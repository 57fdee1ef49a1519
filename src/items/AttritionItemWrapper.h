#pragma once
#include "items/AttritionItemSlot.h"
#include "items/InventoryGrid.h"

// The consumables grid: stack i in cell i, then the open cells, then the locked ones. Consumables
// take no slot, so the grid grows past its size rather than hide a stack.
class AttritionItemWrapper : public InventoryGrid<AttritionItemSlot> {
protected:
    int cellCount(const Inventory& inv) const override;
    void drawSlot(AttritionItemSlot& slot, int index, const Inventory& inv, const MainItemsDefine& defs) override;
    int used(const Inventory& inv) const override { return static_cast<int>(inv.attritionItems.size()); }
    int open(const Inventory& inv) const override { return inv.currentOpenSlotAttrition; }
};
