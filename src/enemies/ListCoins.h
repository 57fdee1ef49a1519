#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

class Coin;

// The level's coins, reused as a ring: the front coin is shown and goes to the back, so a long fight
// re-uses the oldest coin even if nobody picked it up.
class ListCoins : public zb::Component {
public:
    static ListCoins* instance();
    std::vector<zb::Ref<Coin>> coins;

    // A burst of 2 to 4 coins; the boss battle's burst is 20 to 29.
    void showCoin(zb::Vec3 pos);
    void showCoinBBMode(zb::Vec3 pos);

    static void restoreInitialValues() { instance_.reset(); }

private:
    void burst(int count, zb::Vec3 pos);
    static inline zb::Ref<ListCoins> instance_;
};
