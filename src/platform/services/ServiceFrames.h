#pragma once
#include <memory>

#include "platform/core/Engine.h"

namespace zb {

// Hands a service the real time of each frame of one engine. It asks `Slot` for the current service
// every frame, so replacing the service needs no new hook. One per service kind and engine, made
// through `Engine::system`.
template <class Service, std::unique_ptr<Service>& (*Slot)()>
class ServiceFrames {
public:
    explicit ServiceFrames(Engine& engine) : engine_(engine), last_(engine.time().unscaledNow()) {
        hook_ = engine_.addPhaseHook(FramePhase::Update, [this] { step(); });
    }
    ~ServiceFrames() { engine_.removePhaseHook(hook_); }
    ServiceFrames(const ServiceFrames&) = delete;
    ServiceFrames& operator=(const ServiceFrames&) = delete;

private:
    void step() {
        const double now = engine_.time().unscaledNow();
        const double passed = now - last_;
        last_ = now;
        if (Slot()) Slot()->frame(passed);
    }

    Engine& engine_;
    double last_;
    Engine::PhaseId hook_ = 0;
};

}  // namespace zb
