#pragma once
#include "items/ItemInven.h"

// One recipe scroll; scrolls never stack.
struct ScrollItemInven : ItemInven {
    template <class V>
    void fields(V& v) {
        ItemInven::fields(v);
    }
};
