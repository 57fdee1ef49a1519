/*
 * Shows bursts of coins from a shared ring; the two burst sizes differ in their random count
 * alone.
 */
#include "enemies/ListCoins.h"

#include "enemies/Coin.h"
#include "platform/core/FindInstance.h"
#include "platform/core/Random.h"

ListCoins* ListCoins::instance() {
    return zb::findInstance(instance_);
}

void ListCoins::showCoin(zb::Vec3 pos) {
    burst(zb::Random::range(2, 5), pos);
}

void ListCoins::showCoinBBMode(zb::Vec3 pos) {
    burst(zb::Random::range(20, 30), pos);
}

void ListCoins::burst(int count, zb::Vec3 pos) {
    if (coins.empty()) return;
    for (int i = 0; i < count; ++i) {
        // A burst larger than the ring goes round again: 20 from a ring of 15 shows the first five
        // coins twice.
        zb::Ref<Coin> c = coins.front();
        coins.erase(coins.begin());
        coins.push_back(c);
        if (Coin* coin = c.get()) coin->OnShow(pos);
    }
}
