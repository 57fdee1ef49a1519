/*
 * Keeps hover and press flags from pointer events and derives the button's state and tint from
 * them on demand. Pointer clicks and calls from code both go through click(), which raises onClick
 * only while the button is usable.
 */
#include "platform/ui/Button.h"

namespace zb {

bool Button::click() {
    if (!isUsable()) return false;
    onClick.raise();
    return true;
}

// The order decides: a held button under the pointer shows Pressed, and leaving it while held
// keeps it so until the release.
ButtonState Button::state() const {
    if (!interactable) return ButtonState::Disabled;
    if (pressed_) return ButtonState::Pressed;
    if (hovered_) return ButtonState::Highlighted;
    return ButtonState::Normal;
}

Color Button::tint() const {
    switch (state()) {
        case ButtonState::Highlighted:
            return highlightedColor;
        case ButtonState::Pressed:
            return pressedColor;
        case ButtonState::Disabled:
            return disabledColor;
        case ButtonState::Normal:
            break;
    }
    return normalColor;
}

void Button::onPointerEnter(const PointerEventData& /*e*/) {
    hovered_ = true;
}
void Button::onPointerExit(const PointerEventData& /*e*/) {
    hovered_ = false;
}

void Button::onPointerDown(const PointerEventData& /*e*/) {
    if (isUsable()) pressed_ = true;
}

// Clears without asking isUsable(), so a button made unusable while held is still released.
void Button::onPointerUp(const PointerEventData& /*e*/) {
    pressed_ = false;
}
void Button::onPointerClick(const PointerEventData& /*e*/) {
    click();
}

void Button::onDisable() {
    // A button hidden while held must not come back looking pressed.
    hovered_ = false;
    pressed_ = false;
}

}  // namespace zb
