#pragma once
#include <string>

#include "items/Item.h"

// A black market offer: a reward item with its ruby price and the picture it is shown with. The
// picture is stored with the offer, so a loaded set draws without looking anything up.
struct ItemInBM : Common::Item {
    int price = 0;  // ruby
    std::string icon;

    template <class V>
    void fields(V& v) {
        Common::Item::fields(v);
        v("price", price);
        v("icon", icon);
    }
};
