#pragma once
#include "items/ItemInven.h"

// A stack of one consumable, such as chest keys.
struct AttritionItemInven : ItemInven {
    int number = 0;

    template <class V>
    void fields(V& v) {
        ItemInven::fields(v);
        v("number", number);
    }
};
