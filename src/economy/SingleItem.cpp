/*
 * Works out granted amounts and keeps the first-purchase flag in the preference store, outside the
 * catalogue record.
 */
#include "economy/SingleItem.h"

#include "platform/store/PrefStore.h"

namespace Shop {

bool SingleItem::boughtBefore() const { return zb::PrefStore::get().getInt(boughtKey()) != 0; }

void SingleItem::markBought() const { zb::PrefStore::get().setInt(boughtKey(), 1); }

int SingleItem::addPercent(int number, int percent) {
    // The product is taken in 64 bits: 30000000 * 150 would not fit an int. Division truncates, so
    // 15 plus 10 percent is 16.
    return static_cast<int>(static_cast<long long>(number) * (100 + percent) / 100);
}

Common::Item SingleItem::itemToBuy() const {
    Common::Item bundle = item;
    if (!boughtBefore()) bundle.number = addPercent(item.number, firstTimeBonus);
    return bundle;
}

Common::Item SingleItem::itemWithBonusValue() const {
    Common::Item bundle = item;
    if (bonusValue > 0) bundle.number = addPercent(item.number, bonusValue);
    return bundle;
}

}  // namespace Shop
