#pragma once
#include "items/NItem.h"

// A crafting material: how many one drop in a level gives.
class ResourceItem : public NItem {
public:
    int minDrop = 0;
    int maxDrop = 0;

    template <class V>
    void fields(V& v) {
        NItem::fields(v);
        v("minDrop", minDrop);
        v("maxDrop", maxDrop);
    }
};
