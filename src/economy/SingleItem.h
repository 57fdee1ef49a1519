#pragma once
#include <string>

#include "economy/IapBuyData.h"
#include "items/Item.h"

namespace Shop {

// One item sold alone: a ruby pack, a single item, or a ruby-priced bundle.
struct SingleItem : IapBuyData {
    static constexpr const char* kBoughtPrefix = "bought";

    Common::Item item;
    std::string code;        // names the first-time flag "bought" + code
    int firstTimeBonus = 0;  // percent added to the first purchase only

    template <class V>
    void fields(V& v) {
        IapBuyData::fields(v);
        v("item", item);
        v("code", code);
        v("firstTimeBonus", firstTimeBonus);
    }

    std::string boughtKey() const { return kBoughtPrefix + code; }
    bool boughtBefore() const;
    // Set once a purchase of this entry completes; only this entry loses its first-time bonus.
    void markBought() const;
    // What a real-money purchase grants: the item, with the first-time bonus until it was bought.
    Common::Item itemToBuy() const;
    // What a ruby-priced bundle grants: the item with `bonusValue` percent more.
    Common::Item itemWithBonusValue() const;

    // number raised by percent, truncated: exact for every amount (no float rounding shaves a unit).
    static int addPercent(int number, int percent);
};

}  // namespace Shop
