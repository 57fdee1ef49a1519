#pragma once
#include <string>

#include "items/ItemEnums.h"

// What every item definition has. Definitions are authored, shipped with the game and never stored;
// they do not change while the game runs.
class NItem {
public:
    std::string code;  // unique within its family
    std::string name;
    int color = 0;     // ItemColor, the rarity
    std::string icon;  // picture id; items are drawn from it

    ItemColor getColor() const { return static_cast<ItemColor>(color); }

    const std::string& getDes() const { return description_; }
    void setDes(const std::string& des) { description_ = des; }
    int getSell() const { return sellValue_; }
    void setSellValue(int value) { sellValue_ = value; }
    // "Sell for: 150", the inventory pop-up's price line.
    std::string getSellValue() const { return "Sell for: " + std::to_string(sellValue_); }

    template <class V>
    void fields(V& v) {
        v("code", code);
        v("name", name);
        v("color", color);
        v("icon", icon);
        v("description", description_);
        v("sellValue", sellValue_);
    }

private:
    std::string description_;
    int sellValue_ = 0;
};
