/*
 * Passes a component's requests on to its owner object and to the current engine's routines. A
 * component without an owner counts as destroyed, so isDestroyed has to be asked before owner_ is
 * followed. Routines are started under this component as their key, which is how stopAllRoutines
 * finds them.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace zb {

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isDestroyed() const { return destroyed_ || !owner_ || owner_->isDestroyed(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !isDestroyed() && owner_->activeInHierarchy();
}

void Component::setEnabled(bool e) {
    if (enabled_ == e || isDestroyed()) return;
    enabled_ = e;
    // Under an inactive owner only the flag changes; the owner is not told.
    if (!owner_->activeInHierarchy()) return;
    if (e) {
        owner_->enableComponent(*this);
    } else {
        owner_->disableComponent(*this);
    }
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (isDestroyed() || !owner_->activeInHierarchy()) {
        Log::error("a routine could not start: " + owner_->name + " is inactive");
        return {};
    }
    return Engine::current().routines().start(this, std::move(routine));
}

void Component::stopRoutine(RoutineHandle h) {
    // An empty handle returns before Engine::current(), which throws when no engine runs.
    if (h) Engine::current().routines().stop(h);
}

void Component::stopAllRoutines() { Engine::current().routines().stopAll(this); }

bool Component::isRoutineRunning(RoutineHandle h) const { return Engine::current().routines().isRunning(h); }

}  // namespace zb
