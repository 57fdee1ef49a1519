#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/services/PurchaseService.h"

namespace zb {

// What the sandbox store puts on screen while it waits for the player: a scene draws it, tests
// read it.
struct SandboxStoreDialog {
    bool visible = false;
    std::string productId;
    std::string transactionId;
    std::string title;
    std::string message;
};

// The offline store of the desktop game: every purchase is a test purchase that charges nothing. It
// asks the player to confirm in a dialog that says so; confirming completes the purchase unless the
// store is set to fail or to cancel (`outcome`), so every path of a purchase can be played. Owned
// purchases are kept in the preference store as a real store keeps them on its side, and are
// delivered again when the store is started, until the game consumes them.
class SandboxPurchaseService : public PurchaseService {
public:
    enum class Outcome { Complete, Fail, Cancel };
    static constexpr const char* kOwnedKey = "SANDBOX-STORE-OWNED";
    static constexpr const char* kTitle = "TEST PURCHASE";

    // What confirming does.
    Outcome outcome = Outcome::Complete;
    // False: a completed purchase is never reported, as when the game dies at that moment. For tests.
    bool deliverCompletions = true;

    // "complete", "fail" or "cancel"; false for another word.
    static bool parseOutcome(const std::string& word, Outcome& out);

    void initialize(std::vector<std::string> productIds, PurchaseCallbacks callbacks) override;
    bool isInitialized() const override { return initialized_; }
    bool hasProduct(const std::string& productId) const override;
    bool purchase(const std::string& productId, const std::string& transactionId) override;
    void consume(const std::string& transactionId) override;
    void frame(double realSeconds) override;

    const SandboxStoreDialog& dialog() const { return dialog_; }
    // The player's answers in the dialog.
    void confirm();
    void cancel();

    // Purchases completed and not consumed, oldest first.
    std::vector<PurchaseReceipt> owned() const;
    // Reports an owned purchase once more, as a store may; false when it is not owned.
    bool redeliver(const std::string& transactionId);

private:
    void saveOwned(const std::vector<PurchaseReceipt>& list) const;
    void later(std::function<void()> fn);
    void deliver(const PurchaseReceipt& receipt);

    bool initialized_ = false;
    std::vector<std::string> products_;
    PurchaseCallbacks callbacks_;
    SandboxStoreDialog dialog_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace zb
