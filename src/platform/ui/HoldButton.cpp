#include "platform/ui/HoldButton.h"

namespace zb {

void HoldButton::press() {
    if (held_ || !isActiveAndEnabled()) return;
    held_ = true;
    onPress.raise();
}

void HoldButton::release() {
    if (!held_) return;
    held_ = false;
    onRelease.raise();
}

void HoldButton::onPointerDown(const PointerEventData& /*e*/) {
    press();
}

void HoldButton::onPointerUp(const PointerEventData& /*e*/) {
    release();
}

void HoldButton::onDisable() {
    // A control hidden while held must not leave its action stuck on.
    release();
}

}  // namespace zb
