#pragma once
#include "items/ItemInven.h"

// A stack of one material (at most Inventory::kMaxStack).
struct ResourceItemInven : ItemInven {
    int number = 0;

    template <class V>
    void fields(V& v) {
        ItemInven::fields(v);
        v("number", number);
    }
};
