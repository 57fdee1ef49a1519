#pragma once
#include <string>
#include <vector>

#include "items/ItemInfoPop.h"

namespace zb {
class Button;
}
struct MainItemInven;
class MainItem;

// The equipment pop-up: the item's definition, its option lines at the item's level, equip or
// unequip for the current hero, and selling. It keeps the entry's key, not a copy, so it always
// shows the entry as it is now (after an upgrade, for example).
class MainItemInfoPop : public ItemInfoPop {
public:
    static constexpr const char* kEquip = "Equip";
    static constexpr const char* kUnEquip = "UnEquip";

    std::vector<zb::Ref<zb::Text>> optionTxts;
    zb::Ref<zb::Text> levelTxt;
    zb::Ref<zb::Button> equipBtn;
    zb::Ref<zb::Text> equipBtnTxt;

    void init(const MainItemInven& item);
    const std::string& itemKey() const { return key_; }

    // Takes the item off when the current hero wears it, else puts it on; then every view redraws.
    void equipOnclick();
    // Closes and asks to confirm the sale of the item.
    void sellOnclick();

protected:
    void redraw() override;

private:
    // The entry and its definition, or null when either is gone.
    const MainItemInven* entry(const MainItem** define) const;
    std::string key_;
};
