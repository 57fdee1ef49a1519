#pragma once
#include "items/ItemInven.h"

class CrafItem;
class ScrollItem;

// One recipe scroll; scrolls never stack.
struct ScrollItemInven : ItemInven {
    template <class V>
    void fields(V& v) {
        ItemInven::fields(v);
    }

    // The scroll's definition (null when the definitions are not loaded or lack the code).
    const ScrollItem* getDefine() const;

    // Turns the owned scroll with this key and its materials into the product, a new main item at
    // level 0, and saves the inventory. Materials are taken last stack first; emptied stacks are
    // removed. Refusals change nothing: "NOT_EXIST" when the scroll is no longer owned or a
    // definition is missing, "NOT_ENOUGHT_RES" when a material falls short, "FAIL" when no item
    // slot is free (the product would be dropped after the scroll and materials were spent).
    // The price is the crafting screen's business.
    void craft() const;

private:
    friend class CrafItem;
    // Every material of the recipe is owned in at least the amount it needs.
    bool canCraft() const;
};
