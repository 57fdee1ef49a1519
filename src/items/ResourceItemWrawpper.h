#pragma once
#include "items/InventoryGrid.h"
#include "items/ResourceItemSlot.h"

// The material grid, shared by scrolls and material stacks: the scrolls first, then the stacks,
// then the open cells, then the locked ones.
class ResourceItemWrawpper : public InventoryGrid<ResourceItemSlot> {
protected:
    int cellCount(const Inventory& inv) const override;
    void drawSlot(ResourceItemSlot& slot, int index, const Inventory& inv, const MainItemsDefine& defs) override;
    int used(const Inventory& inv) const override {
        return static_cast<int>(inv.scrollItems.size() + inv.resourceItems.size());
    }
    int open(const Inventory& inv) const override { return inv.currentOpenSlotResource; }
};
