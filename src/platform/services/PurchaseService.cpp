/*
 * Keeps the process's one store service in a static slot and has the running engine call its
 * `frame`. Asking for the current service fills an empty slot with the sandbox. Both asking and
 * installing hook the service up to the engine, so it may be installed before an engine exists.
 */
#include "platform/services/PurchaseService.h"

#include "platform/core/Engine.h"
#include "platform/services/ServiceFrames.h"

namespace zb {

namespace {
std::unique_ptr<PurchaseService>& slot() {
    static std::unique_ptr<PurchaseService> service;
    return service;
}

using PurchaseServiceFrames = ServiceFrames<PurchaseService, slot>;

// With no engine yet, nothing is hooked; the next `current` call made while one exists does it.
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
