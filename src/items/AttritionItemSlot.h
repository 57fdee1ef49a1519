#pragma once
#include <string>

#include "items/InventorySlot.h"

struct AttritionItemInven;
class AttritionItem;

// A cell of the consumables grid: a stack with its number.
class AttritionItemSlot : public InventorySlot {
public:
    void setItem(const AttritionItemInven& stack, const AttritionItem& define);
    const std::string& itemKey() const { return key_; }

    // Opens the consumable pop-up.
    void onClick() override;

protected:
    void clearExtras() override { key_.clear(); }

private:
    std::string key_;
};
