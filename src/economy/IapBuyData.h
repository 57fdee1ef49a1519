#pragma once
#include <string>

namespace Shop {

// What every shop entry has. Prices are whole currency units (ruby for the ruby-priced bundles);
// the store product is chosen by `realPrice`.
struct IapBuyData {
    std::string name;
    int price = 0;      // list price, shown struck through beside the real one
    int realPrice = 0;  // what is charged
    int bonusValue = 0; // percent, for the ruby-priced bundles

    template <class V>
    void fields(V& v) {
        v("name", name);
        v("price", price);
        v("realPrice", realPrice);
        v("bonusValue", bonusValue);
    }
};

}  // namespace Shop
