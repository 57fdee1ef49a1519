#pragma once
#include <string>

#include "items/InventorySlot.h"

struct ResourceItemInven;
struct ScrollItemInven;
class ResourceItem;
class ScrollItem;

// A cell of the material grid, which scrolls and material stacks share: a stack shows its number,
// a scroll shows the picture of what it crafts and no number.
class ResourceItemSlot : public InventorySlot {
public:
    zb::Ref<zb::Image> productIcon;

    void setRes(const ResourceItemInven& stack, const ResourceItem& define);
    void setScroll(const ScrollItemInven& scroll, const ScrollItem& define);
    bool holdsScroll() const { return scroll_; }
    const std::string& itemKey() const { return key_; }

    // Opens the material or the scroll pop-up.
    void onClick() override;

protected:
    void clearExtras() override;

private:
    std::string key_;
    bool scroll_ = false;
};
