#pragma once
#include <string>

#include "items/InventorySlot.h"

struct MainItemInven;
class MainItem;

// A cell of the equipment grid: the item, its "+level" and a mark when the current hero wears it.
class EquipmentSlot : public InventorySlot {
public:
    zb::Ref<zb::Text> levelTxt;
    zb::Ref<zb::GameObject> equippedMark;

    void setItem(const MainItemInven& item, const MainItem& define, bool equipped);
    const std::string& itemKey() const { return key_; }

    // Opens the equipment pop-up on the item.
    void onClick() override;

protected:
    void clearExtras() override;

private:
    std::string key_;
};
