#pragma once
#include <string>
#include <vector>

#include "items/ItemInfoPop.h"

struct ScrollItemInven;

// The recipe pop-up: the scroll's definition, the picture of what it crafts and that item's option
// lines as crafted (level 0), and selling.
class ScrollItemInfoPop : public ItemInfoPop {
public:
    zb::Ref<zb::Image> productIcon;
    std::vector<zb::Ref<zb::Text>> optionTxts;

    void init(const ScrollItemInven& item);
    const std::string& itemKey() const { return key_; }

    // Closes and asks to confirm the sale of the scroll.
    void sellOnclick();

protected:
    void redraw() override;

private:
    std::string key_;
};
