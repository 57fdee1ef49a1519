/*
 * Tracks real-money purchases from request to grant. open stores the bundle under a new id,
 * markGranted moves that id from pending to granted, and drop forgets a request; all three save.
 * Both lists stay bounded by discarding their oldest entry.
 */
#include "economy/PurchaseLedger.h"

#include <algorithm>

namespace Shop {

const PendingPurchase& PurchaseLedger::open(const std::string& productId, int price, const std::string& boughtCode,
                                            std::vector<Common::Item> items) {
    if (nextTransaction < 1) nextTransaction = 1;
    PendingPurchase p;
    // The counter is stored with the record, so ids keep rising after a restart: 7 gives "zb-7"
    // and leaves 8.
    p.transactionId = "zb-" + std::to_string(nextTransaction++);
    p.productId = productId;
    p.price = price;
    p.boughtCode = boughtCode;
    p.items = std::move(items);
    if (pending.size() >= kMaxPending) pending.erase(pending.begin());
    pending.push_back(std::move(p));
    save();
    // The reference points into pending and holds only until that list next changes.
    return pending.back();
}

const PendingPurchase* PurchaseLedger::find(const std::string& transactionId) const {
    for (const auto& p : pending) {
        if (p.transactionId == transactionId) return &p;
    }
    return nullptr;
}

bool PurchaseLedger::wasGranted(const std::string& transactionId) const {
    return std::find(granted.begin(), granted.end(), transactionId) != granted.end();
}

void PurchaseLedger::markGranted(const std::string& transactionId) {
    // The id must be held outside pending, as drop erases the entry before the id is stored below.
    drop(transactionId);
    granted.push_back(transactionId);
    // Checked after adding: the 201st id pushes out the oldest.
    if (granted.size() > kMaxGranted) granted.erase(granted.begin());
    save();
}

void PurchaseLedger::drop(const std::string& transactionId) {
    pending.erase(std::remove_if(pending.begin(), pending.end(),
                                 [&](const PendingPurchase& p) { return p.transactionId == transactionId; }),
                  pending.end());
    save();
}

}  // namespace Shop
