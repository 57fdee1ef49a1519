/*
 * Connects the game's purchases to the platform store. start hands the service the product ids and
 * four callbacks, and buying is refused until the store has reported ready. BuyProductID passes on
 * a request; the outcome comes back through processPurchase or onPurchaseFailed. A completed
 * purchase goes to the onSuccessPurchaser handler, is committed to disk and is then consumed, in
 * that order, so a stop midway leaves it with the store.
 */
#include "economy/Purchaser.h"

#include <algorithm>

#include "economy/ShopDefine.h"
#include "platform/core/Log.h"
#include "platform/store/PrefStore.h"

const std::vector<std::string>& Purchaser::productIds() {
    // Built once, on first use. The order of the price table becomes the slot order that
    // buyConsumable relies on.
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> v;
        for (const auto& [price, id] : Shop::ShopDefine::productTable()) v.push_back(id);
        return v;
    }();
    return ids;
}

bool Purchaser::isKnownProduct(const std::string& productId) {
    const auto& ids = productIds();
    return std::find(ids.begin(), ids.end(), productId) != ids.end();
}

void Purchaser::start() {
    if (!isInitialized()) initializeStore();
}

void Purchaser::initializeStore() {
    zb::PurchaseCallbacks callbacks;
    // The callbacks hold this reference instead of a raw pointer and do nothing when it no longer
    // resolves, since an answer can come after the component has gone.
    const auto self = ref<Purchaser>();
    callbacks.initialized = [self] {
        if (auto* p = self.get()) p->onInitialized();
    };
    callbacks.initializeFailed = [self](const std::string& reason) {
        if (auto* p = self.get()) p->onInitializeFailed(reason);
    };
    callbacks.completed = [self](const zb::PurchaseReceipt& r) {
        if (auto* p = self.get()) p->processPurchase(r);
    };
    callbacks.failed = [self](const zb::PurchaseReceipt& r, zb::PurchaseFailure why) {
        if (auto* p = self.get()) p->onPurchaseFailed(r, why);
    };
    zb::PurchaseService::current().initialize(productIds(), std::move(callbacks));
}

// Both must hold: the initialized callback has reached this object, and the service itself reports
// ready.
bool Purchaser::isInitialized() const { return storeReady_ && zb::PurchaseService::current().isInitialized(); }

void Purchaser::onInitialized() { storeReady_ = true; }

void Purchaser::onInitializeFailed(const std::string& reason) {
    // Nothing to show: the buttons log and do nothing until a store answers.
    zb::Log::info("Purchaser: store initialisation failed: " + reason);
}

bool Purchaser::BuyProductID(const std::string& productId, const std::string& transactionId) {
    if (!isInitialized()) {
        zb::Log::info("BuyProductID FAIL. Not initialized.");
        return false;
    }
    // Being in the price table is not enough; the store must offer the product too.
    if (!isKnownProduct(productId) || !zb::PurchaseService::current().hasProduct(productId)) {
        zb::Log::info(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return false;
    }
    zb::Log::info("Purchasing product asychronously: '" + productId + "'");
    // This is the service's answer to the request, not the outcome of the purchase, which arrives
    // by callback.
    return zb::PurchaseService::current().purchase(productId, transactionId);
}

bool Purchaser::buyConsumable(int slot, const std::string& transactionId) {
    if (slot < 1 || slot > kSlots) return false;
    if (slot == 1) zb::Log::info("BuyConsumable1");
    // Slots count from 1, so slot 1 reads index 0. The price table must hold at least kSlots
    // products for the index to stay in range.
    return BuyProductID(productIds()[static_cast<std::size_t>(slot - 1)], transactionId);
}

void Purchaser::RestorePurchases() {
    if (!isInitialized()) {
        zb::Log::info("RestorePurchases FAIL. Not initialized.");
        return;
    }
    zb::Log::info("RestorePurchases FAIL. Not supported on this platform. Current = desktop");
}

void Purchaser::processPurchase(const zb::PurchaseReceipt& receipt) {
    // Stays true for an unknown product, so that one is consumed below instead of being delivered
    // again at every start.
    bool settled = true;
    if (isKnownProduct(receipt.productId)) {
        zb::Log::info("ProcessPurchase: PASS. Product: '" + receipt.productId + "'");
        // The handler answers whether the purchase is settled. With no handler set it counts as
        // unsettled and stays with the store, so nothing paid for is lost.
        settled = onSuccessPurchaser ? onSuccessPurchaser(receipt) : false;
    } else {
        zb::Log::error("ProcessPurchase: FAIL. Unrecognized product: '" + receipt.productId +
                       "'; acknowledged, nothing granted");
    }
    if (!settled) return;  // the store keeps it and delivers it again at the next start
    // The grant and its "granted" mark reach the disk together before the store forgets the purchase.
    // A failed write keeps the purchase with the store: the next start delivers it again, and the
    // mark, once written, refuses it.
    if (!zb::PrefStore::get().commit()) return;
    zb::PurchaseService::current().consume(receipt.transactionId);
}

void Purchaser::onPurchaseFailed(const zb::PurchaseReceipt& receipt, zb::PurchaseFailure why) {
    zb::Log::info("Purchaser: purchase of '" + receipt.productId + "' " + zb::purchaseFailureText(why));
    // Nothing is committed or consumed on this path; any clean-up of the request is left to the
    // handler.
    if (onFailedPurchaser) onFailedPurchaser(receipt, why);
}
