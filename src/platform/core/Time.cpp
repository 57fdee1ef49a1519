/*
 * Forwards the static calls to the clock of the current engine, looked up on each call, so no time
 * is stored here.
 */
#include "platform/core/Time.h"

#include "platform/core/Engine.h"

namespace zb {

double Time::time() { return Engine::current().time().now(); }
double Time::unscaledTime() { return Engine::current().time().unscaledNow(); }
float Time::deltaTime() { return Engine::current().time().delta(); }
float Time::unscaledDeltaTime() { return Engine::current().time().unscaledDelta(); }
float Time::timeScale() { return Engine::current().time().scale(); }
// A negative scale is stored as 0.
void Time::setTimeScale(float s) { Engine::current().time().setScale(s); }
std::int64_t Time::frameCount() { return Engine::current().time().frame(); }

}  // namespace zb
