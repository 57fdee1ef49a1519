#pragma once
#include <vector>

#include "economy/IapBuyData.h"
#include "items/Item.h"

namespace Shop {

// A bundle of the package carousel, looked up by its name.
struct Package : IapBuyData {
    std::vector<Common::Item> items;

    template <class V>
    void fields(V& v) {
        IapBuyData::fields(v);
        v("items", items);
    }
};

}  // namespace Shop
