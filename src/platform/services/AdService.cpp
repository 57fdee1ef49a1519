/*
 * Owns the process's one ad service, falling back to the offline one when none is installed, and
 * stops an ad unit's reports once the scene object it was tied to is gone.
 */
#include "platform/services/AdService.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/LocalAdService.h"
#include "platform/services/ServiceFrames.h"

namespace zb {

namespace {
std::unique_ptr<AdService>& slot() {
    static std::unique_ptr<AdService> service;
    return service;
}

using AdServiceFrames = ServiceFrames<AdService, slot>;
}  // namespace

AdUnit::AdUnit(AdKind kind, std::string placementId) : kind_(kind), placementId_(std::move(placementId)) {}

void AdUnit::registerGameObject(GameObject& owner) {
    owner_ = owner.ref();
    registered_ = true;
}

// An ad never tied to an object also has an empty owner_, so registered_ tells the two apart.
bool AdUnit::ownerGone() const {
    return registered_ && !owner_;
}

void AdUnit::report(std::function<void()> AdUnitCallbacks::*which) {
    if (ownerGone()) return;
    auto fn = callbacks.*which;
    if (fn) fn();
}

void AdUnit::reportError(const std::string& error) {
    if (ownerGone()) return;
    auto fn = callbacks.failedToLoad;
    if (fn) fn(error);
}

AdService& AdService::current() {
    if (!slot()) slot() = std::make_unique<LocalAdService>();
    followEngineFrames();
    return *slot();
}

// The old service is destroyed here, which ends any reference current() gave out.
void AdService::install(std::unique_ptr<AdService> service) {
    slot() = std::move(service);
    followEngineFrames();
}

LocalAdService& AdService::installLocal() {
    auto local = std::make_unique<LocalAdService>();
    LocalAdService& r = *local;
    install(std::move(local));
    return r;
}

// Does nothing before an engine runs, so current() asks again on every call.
void AdService::followEngineFrames() {
    if (Engine::exists()) Engine::current().system<AdServiceFrames>();
}

}  // namespace zb
