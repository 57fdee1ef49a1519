#include "platform/services/PurchaseService.h"

#include "platform/core/Engine.h"

namespace zb {

namespace {
std::unique_ptr<PurchaseService>& slot() {
    static std::unique_ptr<PurchaseService> service;
    return service;
}

// Hands the service the real time of each frame, as the ad service gets it.
class PurchaseServiceFrames {
public:
    explicit PurchaseServiceFrames(Engine& engine) : engine_(engine), last_(engine.time().unscaledNow()) {
        hook_ = engine_.addPhaseHook(FramePhase::Update, [this] { step(); });
    }
    ~PurchaseServiceFrames() { engine_.removePhaseHook(hook_); }
    PurchaseServiceFrames(const PurchaseServiceFrames&) = delete;
    PurchaseServiceFrames& operator=(const PurchaseServiceFrames&) = delete;

private:
    void step() {
        const double now = engine_.time().unscaledNow();
        const double passed = now - last_;
        last_ = now;
        if (slot()) slot()->frame(passed);
    }

    Engine& engine_;
    double last_;
    Engine::PhaseId hook_ = 0;
};

void followEngineFrames() {
    if (Engine::exists()) Engine::current().system<PurchaseServiceFrames>();
}
}  // namespace

const char* purchaseFailureText(PurchaseFailure why) {
    switch (why) {
        case PurchaseFailure::Cancelled: return "cancelled";
        case PurchaseFailure::Failed: return "failed";
        case PurchaseFailure::ProductUnavailable: return "product unavailable";
        case PurchaseFailure::NotInitialized: return "store not initialised";
        case PurchaseFailure::Busy: return "another purchase is in progress";
    }
    return "failed";
}

PurchaseService& PurchaseService::current() {
    if (!slot()) installSandbox();
    followEngineFrames();
    return *slot();
}

void PurchaseService::install(std::unique_ptr<PurchaseService> service) {
    slot() = std::move(service);
    followEngineFrames();
}

PurchaseService* PurchaseService::installed() { return slot().get(); }

}  // namespace zb
