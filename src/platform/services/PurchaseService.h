#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zb {

class SandboxPurchaseService;

// A completed purchase as the store reports it: the product and the transaction id the game gave
// when it asked, so the game finds what it saved for that purchase.
struct PurchaseReceipt {
    std::string productId;
    std::string transactionId;
};

enum class PurchaseFailure { Cancelled, Failed, ProductUnavailable, NotInitialized, Busy };
const char* purchaseFailureText(PurchaseFailure why);

// What the store tells the game. Any of them may be left empty.
struct PurchaseCallbacks {
    std::function<void()> initialized;
    std::function<void(const std::string& reason)> initializeFailed;
    // A purchase completed and is not consumed yet: a new one, or one delivered again at start-up
    // because the game never consumed it. The game grants it, saves, then calls `consume`.
    std::function<void(const PurchaseReceipt& receipt)> completed;
    std::function<void(const PurchaseReceipt& receipt, PurchaseFailure why)> failed;
};

// The in-app store for consumable products: started with the product ids the game sells, it buys
// one product at a time and reports completion or failure on the main thread, in a later frame,
// never inside the call that asked. A completed purchase stays owned until the game consumes it; a
// store redelivers every owned purchase when it is started again, so a game that died before its
// grant gets it on the next start.
//
// The process has one service: the offline sandbox (SandboxPurchaseService) until a real store is
// installed.
class PurchaseService {
public:
    virtual ~PurchaseService() = default;

    virtual void initialize(std::vector<std::string> productIds, PurchaseCallbacks callbacks) = 0;
    virtual bool isInitialized() const = 0;
    // Whether the store sells this product (known and available).
    virtual bool hasProduct(const std::string& productId) const = 0;
    // Starts buying; false (and nothing reported) when not initialised or the product is not sold.
    virtual bool purchase(const std::string& productId, const std::string& transactionId) = 0;
    // The game has granted and saved this purchase: the store forgets it.
    virtual void consume(const std::string& transactionId) = 0;

    // Called once a frame (update phase) with the real time since the last one.
    virtual void frame(double realSeconds) = 0;

    // Also makes sure the running engine's frames reach the service.
    static PurchaseService& current();
    static void install(std::unique_ptr<PurchaseService> service);
    // A fresh sandbox store, installed (every test case starts from one).
    static SandboxPurchaseService& installSandbox();
    // The sandbox, when it is the installed service.
    static SandboxPurchaseService* sandbox();
    // The installed service, or null before the first use.
    static PurchaseService* installed();
};

}  // namespace zb
