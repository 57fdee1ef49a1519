#pragma once
#include <string>
#include <vector>

#include "data/DataModel.h"
#include "items/Item.h"

namespace Shop {

// One real-money request the store has not settled: what it grants and what it costs, saved before
// the store is asked, so a completion that arrives after a restart still finds its bundle.
struct PendingPurchase {
    std::string transactionId;
    std::string productId;
    int price = 0;
    // The ruby pack whose first-time bonus this purchase uses ("" for other entries).
    std::string boughtCode;
    std::vector<Common::Item> items;

    template <class V>
    void fields(V& v) {
        v("transactionId", transactionId);
        v("productId", productId);
        v("price", price);
        v("boughtCode", boughtCode);
        v("items", items);
    }
};

// The shop's side of every real-money purchase: requests waiting for the store and the
// transactions already granted, so each purchase is granted exactly once however often the store
// delivers it and wherever the game stops.
class PurchaseLedger : public Record<PurchaseLedger> {
public:
    static constexpr const char* kTypeName = "Shop.PurchaseLedger";
    static constexpr const char* kDefaultStr = "Main";
    // Requests kept while the store has not answered; the oldest goes first beyond this.
    static constexpr std::size_t kMaxPending = 8;
    // Granted transactions remembered to refuse a second delivery.
    static constexpr std::size_t kMaxGranted = 200;

    int nextTransaction = 1;
    std::vector<PendingPurchase> pending;
    std::vector<std::string> granted;

    PurchaseLedger() { str = kDefaultStr; }

    template <class V>
    void fields(V& v) {
        v("nextTransaction", nextTransaction);
        v("pending", pending);
        v("granted", granted);
    }

    void initFirstTime() override {}
    void loadFromFireBase() override { remoteNotSupported(); }

    // A new request with a fresh transaction id; saved.
    const PendingPurchase& open(const std::string& productId, int price, const std::string& boughtCode,
                                std::vector<Common::Item> items);
    const PendingPurchase* find(const std::string& transactionId) const;
    bool wasGranted(const std::string& transactionId) const;
    // The request is settled: it leaves the pending list and is remembered as granted; saved.
    void markGranted(const std::string& transactionId);
    // The store refused the request: it is dropped; saved.
    void drop(const std::string& transactionId);
};

}  // namespace Shop
