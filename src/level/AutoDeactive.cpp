/*
 * Turns its own object off, on request or through a timed routine started on enabling.
 */
#include "level/AutoDeactive.h"

#include "platform/core/GameObject.h"

void AutoDeactive::deactive() {
    gameObject().setActive(false);
}

void AutoDeactive::onEnable() {
    if (after > 0.0f) startRoutine(hideLater());
}

zb::Routine AutoDeactive::hideLater() {
    co_await zb::Wait(after);
    deactive();
}
