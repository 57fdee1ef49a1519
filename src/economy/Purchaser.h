#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/services/PurchaseService.h"

// The store connector: starts the platform's purchase service with the shop's twelve consumable
// products, buys them by id or by slot, and hands completed purchases of those products to whoever
// grants them. A completion is consumed only once the grant is saved, so an unsaved grant comes back
// from the store on the next start.
class Purchaser : public zb::Component {
public:
    static constexpr int kSlots = 12;

    // Runs for every completed purchase of a known product. True when the purchase is settled
    // (granted now, granted before, or nothing to grant) and may be consumed.
    std::function<bool(const zb::PurchaseReceipt&)> onSuccessPurchaser;
    std::function<void(const zb::PurchaseReceipt&, zb::PurchaseFailure)> onFailedPurchaser;

    // The product ids in slot order ("zorvikbrawl2_0.99" is slot 1).
    static const std::vector<std::string>& productIds();
    static bool isKnownProduct(const std::string& productId);

    void start() override;
    bool isInitialized() const;
    // Starts buying the product; false, with a log line, when the store is not ready or does not sell it.
    bool BuyProductID(const std::string& productId, const std::string& transactionId);
    // Slot 1 to 12 of the product table.
    bool buyConsumable(int slot, const std::string& transactionId);
    void RestorePurchases();

    // The purchase service's four callbacks.
    void onInitialized();
    void onInitializeFailed(const std::string& reason);
    void processPurchase(const zb::PurchaseReceipt& receipt);
    void onPurchaseFailed(const zb::PurchaseReceipt& receipt, zb::PurchaseFailure why);

private:
    void initializeStore();
    bool storeReady_ = false;
};
