/*
 * Plays a store offline by turning a request into a dialog and the answer into a queued callback.
 * `purchase` fills the dialog, and `confirm` or `cancel` clears it; a completed purchase is
 * written to the preference store before its report is queued. Callbacks run only from `frame`, so
 * the game hears nothing unless frames keep coming. The owned list is not cached: it is parsed
 * from the preference store at each use.
 */
#include "platform/services/SandboxPurchaseService.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/store/PrefStore.h"

namespace zb {

// Beside the sandbox, so the service's own unit needs nothing of it: the sandbox is the default.
SandboxPurchaseService& PurchaseService::installSandbox() {
    auto sandbox = std::make_unique<SandboxPurchaseService>();
    SandboxPurchaseService& r = *sandbox;
    install(std::move(sandbox));
    return r;
}

SandboxPurchaseService* PurchaseService::sandbox() { return dynamic_cast<SandboxPurchaseService*>(installed()); }

// Another word leaves `out` untouched, so the caller's earlier choice stands.
bool SandboxPurchaseService::parseOutcome(const std::string& word, Outcome& out) {
    if (word == "complete") out = Outcome::Complete;
    else if (word == "fail") out = Outcome::Fail;
    else if (word == "cancel") out = Outcome::Cancel;
    else return false;
    return true;
}

void SandboxPurchaseService::initialize(std::vector<std::string> productIds, PurchaseCallbacks callbacks) {
    products_ = std::move(productIds);
    callbacks_ = std::move(callbacks);
    // Set at once, so a purchase is accepted before the game has heard `initialized`, which comes
    // in a later frame.
    initialized_ = true;
    // `owned` returns a copy, so a game that consumes a receipt inside `completed` does not
    // disturb the loop over the others.
    later([this] {
        if (callbacks_.initialized) callbacks_.initialized();
        // What was bought and never consumed comes again, as a real store sends it at start-up.
        for (const auto& receipt : owned()) deliver(receipt);
    });
}

bool SandboxPurchaseService::hasProduct(const std::string& productId) const {
    return std::find(products_.begin(), products_.end(), productId) != products_.end();
}

bool SandboxPurchaseService::purchase(const std::string& productId, const std::string& transactionId) {
    if (!initialized_ || !hasProduct(productId)) return false;
    const PurchaseReceipt receipt{productId, transactionId};
    // One dialog at a time: a second request returns true but fails as Busy in a later frame, with
    // its own ids. The open dialog keeps the first request.
    if (dialog_.visible) {
        later([this, receipt] {
            if (callbacks_.failed) callbacks_.failed(receipt, PurchaseFailure::Busy);
        });
        return true;
    }
    dialog_.visible = true;
    dialog_.productId = productId;
    dialog_.transactionId = transactionId;
    dialog_.title = kTitle;
    std::string message = "This is a test purchase of \"" + productId +
                          "\".\nNothing is charged: no money changes hands.";
    if (outcome == Outcome::Fail) message += "\nThe test store is set to fail it.";
    if (outcome == Outcome::Cancel) message += "\nThe test store is set to cancel it.";
    dialog_.message = message;
    return true;
}

void SandboxPurchaseService::confirm() {
    if (!dialog_.visible) return;
    const PurchaseReceipt receipt{dialog_.productId, dialog_.transactionId};
    // Clears the ids, so the receipt is copied out before it. With the dialog closed, a second
    // answer does nothing.
    dialog_ = {};
    if (outcome != Outcome::Complete) {
        const PurchaseFailure why = outcome == Outcome::Fail ? PurchaseFailure::Failed : PurchaseFailure::Cancelled;
        later([this, receipt, why] {
            if (callbacks_.failed) callbacks_.failed(receipt, why);
        });
        return;
    }
    // Owned from now on, whatever becomes of the game: written to disk at once, as a store's server
    // records the sale before it tells the device.
    auto list = owned();
    list.push_back(receipt);
    saveOwned(list);
    // `saveOwned` only holds the list in memory; this sends it to disk before the report is
    // queued.
    PrefStore::get().commit();
    // The purchase is already owned here, so with reports off the next `initialize` still delivers
    // it.
    if (!deliverCompletions) return;
    later([this, receipt] { deliver(receipt); });
}

void SandboxPurchaseService::cancel() {
    if (!dialog_.visible) return;
    const PurchaseReceipt receipt{dialog_.productId, dialog_.transactionId};
    dialog_ = {};
    later([this, receipt] {
        if (callbacks_.failed) callbacks_.failed(receipt, PurchaseFailure::Cancelled);
    });
}

void SandboxPurchaseService::consume(const std::string& transactionId) {
    auto list = owned();
    const auto end = std::remove_if(list.begin(), list.end(),
                                    [&](const PurchaseReceipt& r) { return r.transactionId == transactionId; });
    // An unknown or already consumed id ends here, with nothing saved.
    if (end == list.end()) return;
    list.erase(end, list.end());
    // Unlike `confirm`, this does not commit: the shorter list reaches the disk with the
    // preference store's next commit.
    saveOwned(list);
}

bool SandboxPurchaseService::redeliver(const std::string& transactionId) {
    for (const auto& receipt : owned()) {
        if (receipt.transactionId == transactionId) {
            later([this, receipt] { deliver(receipt); });
            return true;
        }
    }
    return false;
}

std::vector<PurchaseReceipt> SandboxPurchaseService::owned() const {
    std::vector<PurchaseReceipt> list;
    const std::string text = PrefStore::get().getString(kOwnedKey);
    if (text.empty()) return list;
    // With exceptions off, broken text gives a discarded value, which is not an array and so ends
    // in the error below.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_array()) {
        Log::error(std::string("test store: unreadable ") + kOwnedKey + ", nothing owned");
        return list;
    }
    for (const auto& e : j) {
        // `value` throws on anything but an object, hence the first test. An entry lacking either
        // string is skipped and the rest are kept: of one with only a product id and one with
        // both, the second alone is returned.
        if (e.is_object() && e.value("productId", nlohmann::json()).is_string() &&
            e.value("transactionId", nlohmann::json()).is_string()) {
            list.push_back({e["productId"].get<std::string>(), e["transactionId"].get<std::string>()});
        }
    }
    return list;
}

void SandboxPurchaseService::saveOwned(const std::vector<PurchaseReceipt>& list) const {
    nlohmann::json j = nlohmann::json::array();
    for (const auto& r : list) j.push_back({{"productId", r.productId}, {"transactionId", r.transactionId}});
    PrefStore::get().setString(kOwnedKey, j.dump());
}

void SandboxPurchaseService::deliver(const PurchaseReceipt& receipt) {
    if (callbacks_.completed) callbacks_.completed(receipt);
}

void SandboxPurchaseService::later(std::function<void()> fn) { pending_.push_back(std::move(fn)); }

void SandboxPurchaseService::frame(double /*realSeconds*/) {
    // The queue is emptied before anything runs, because a callback may call `purchase` or
    // `redeliver` and so append to `pending_`. What it adds waits for the next frame.
    auto due = std::move(pending_);
    pending_.clear();
    for (auto& fn : due) fn();
}

}  // namespace zb
