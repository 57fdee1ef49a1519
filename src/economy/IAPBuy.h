#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "items/Item.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/services/PurchaseService.h"

class Purchaser;
class Inventory;
namespace Shop {
class PurchaseLedger;
}

// The purchase coordinator: turns a shop entry's bundle and price into a store product, saves the
// request before the store is asked, and grants the bundle when the store reports the purchase
// complete: the lifetime total, one unit of "PURCHASER", onBuySuccessIAP, then every item. Lives for
// the whole run beside the store connector, so purchases the store delivers at start-up are granted
// too.
class IAPBuy : public zb::Component {
public:
    static inline zb::Ref<IAPBuy> Instance;
    // After every completed purchase, before its items are granted.
    static inline zb::Event<> onBuySuccessIAP;

    // Real price -> the connector's slot that sells it.
    std::map<int, int> PurchaserMethod;
    zb::Ref<Purchaser> purchaser;
    // The newest request.
    int curPrice = 0;
    std::vector<Common::Item> items;

    void awake() override;
    void onDestroy() override;

    // Whether a real price is sold by a store product.
    bool canBuy(int price) const { return PurchaserMethod.count(price) > 0; }
    // Starts a real-money purchase. False when refused: a bundle with materials or scrolls while
    // the inventory has no free material slot (the out-of-slot message), a price no product sells,
    // or a store that is not ready. `boughtCode` is the ruby pack that loses its first-time bonus.
    bool onClickBuy(const std::vector<Common::Item>& bundle, int price, const std::string& boughtCode = "");
    // The store's completion. True when the purchase is settled and may be consumed.
    bool onSuccessPurchaser(const zb::PurchaseReceipt& receipt);

    Shop::PurchaseLedger* ledger() const { return ledger_.get(); }
    // The inventory the out-of-slot check looks at; the hub's unless set.
    std::weak_ptr<Inventory> inventory;

    static bool needsMaterialSlot(const std::vector<Common::Item>& bundle);
    static void restoreInitialValues();

private:
    std::shared_ptr<Shop::PurchaseLedger> ledger_;
};
