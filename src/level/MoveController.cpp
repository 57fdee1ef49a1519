/*
 * The instances share the held state through static members. A pointer going down sets it and
 * sends a move command to the game manager; entering a half while it is set sends that half's
 * command. Pointer up clears it, idles the hero and recentres the knob.
 */
#include "level/MoveController.h"

#include <algorithm>

#include "level/GameManager.h"
#include "platform/ui/RectTransform.h"

void MoveController::restoreInitialValues() {
    posBefore = {};
    isBtnLeftClick = false;
    btnCircleDistance = 0.5f;
    held_ = false;
}

void MoveController::start() {
    if (!isObjPardding) return;
    // The frame sits in the screen's bottom-left corner, whatever the canvas's shape.
    if (auto* rt = getComponent<zb::RectTransform>()) {
        rt->anchorMin = rt->anchorMax = {0.0f, 1.0f};
        rt->pivot = {0.0f, 1.0f};
        rt->setAnchoredPosition({marginLeft, -marginBottom});
    }
    if (auto* knob = circleSprite.get()) posBefore = knob->anchoredPosition();
}

void MoveController::press() {
    GameManager* gm = _gameManager.get();
    if (!gm) return;
    if (isButtonLeft) {
        gm->moveLeft();
        isBtnLeftClick = true;
    } else {
        gm->moveRight();
        isBtnLeftClick = false;
    }
}

void MoveController::onPointerDown(const zb::PointerEventData& /*e*/) {
    held_ = true;
    press();
}

void MoveController::onPointerEnter(const zb::PointerEventData& /*e*/) {
    if (held_) press();
}

void MoveController::onPointerOver(const zb::PointerEventData& e) {
    zb::RectTransform* knob = circleSprite.get();
    if (!held_ || !knob) return;
    const zb::RectTransform* pad = knob->parentRect();
    const float centre = pad ? pad->worldRect().center().x : e.position.x;
    // With the pad's centre at 300, a finger at 365 is 65 away and the knob stops at 40. Without a
    // parent the centre is the finger itself, so the offset is 0.
    knob->setAnchoredPosition({std::clamp(e.position.x - centre, -kKnobTravel, kKnobTravel), 0.0f});
}

void MoveController::onPointerUp(const zb::PointerEventData& /*e*/) {
    held_ = false;
    if (GameManager* gm = _gameManager.get()) gm->idle();
    onUp();
}

void MoveController::onUp() {
    if (auto* knob = circleSprite.get()) knob->setAnchoredPosition({});
}
