/*
 * Relays enabling and disabling as events, and closes the panel through an animator and parent
 * looked up in start; where either reference is empty, its step does nothing.
 */
#include "ui/PopupController.h"

void PopupController::onEnable() { enableEvent.raise(); }

void PopupController::onDisable() { disableEvent.raise(); }

void PopupController::start() {
    if (auto* a = getComponent<zb::StateAnimator>()) anim = a->ref<zb::StateAnimator>();
    if (auto* p = transform().parent()) parentObject = p->gameObject().ref();
}

void PopupController::disable() {
    if (auto* a = anim.get()) a->play("Hide");
}

void PopupController::disablePanel() {
    if (auto* p = parentObject.get()) p->setActive(false);
}
