/*
 * Runs a popup's opening and its delayed hide, with closing_ holding the pending hide. onClose
 * replaces that routine and show cancels it, so an earlier close cannot hide a popup that was
 * reopened.
 */
#include "ui/PopupsBase.h"

#include "data/GameConfig.h"

void PopupsBase::onEnable() { playState("popupOpen"); }

void PopupsBase::playState(const std::string& state) {
    if (auto* a = anim.get()) a->play(state);
}

zb::GameObject* PopupsBase::hiddenObject() {
    if (auto* p = parrent.get()) return p;
    return &gameObject();
}

void PopupsBase::onClose() {
    playState("popupClose");
    stopRoutine(closing_);
    closing_ = {};
    // A popup that is already down has nothing left to hide.
    if (isActiveAndEnabled()) closing_ = startRoutine(hideAfterClose());
    audioClick();
}

zb::Routine PopupsBase::hideAfterClose() {
    co_await zb::WaitRealtime(kCloseSeconds);
    // Cleared before hiding, so a show or onClose set off by the deactivation does not stop the
    // routine it is running inside.
    closing_ = {};
    hiddenObject()->setActive(false);
}

void PopupsBase::show() {
    stopRoutine(closing_);
    closing_ = {};
    zb::GameObject* target = hiddenObject();
    if (target->activeInHierarchy()) {
        // An object that is already active gets no new onEnable, so the animation is started here.
        playState("popupOpen");
    } else {
        target->setActive(true);  // enabling plays "popupOpen"
    }
}

void PopupsBase::audioClick() {
    const float volume = GameConfig::soundVolume;
    // Written as a negation so that a NaN volume also counts as silent.
    if (!(volume > 0.0f)) return;
    auto* source = audioSource.get();
    if (!source) return;
    if (source->volume() != volume) source->setVolume(volume);
    source->play();
}
