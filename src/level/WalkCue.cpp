/*
 * Shows a hint while the start box waits and the hero stands still, polling GameManager each
 * frame. waiting_ keeps the last frame's state, so a new wait can be told from a continuing one,
 * and moved_ latches until the next wait begins. A pause or the tutorial ends the wait, so the
 * hint asks again afterwards.
 */
#include "level/WalkCue.h"

#include "data/GameSave.h"
#include "hero/Hero.h"
#include "level/GameManager.h"
#include "platform/anim/StateAnimator.h"
#include "platform/core/InputBindings.h"
#include "platform/ui/Text.h"
#include "ui/ControlSettings.h"

// The player's binding comes first, then the default one; with neither the line is empty.
std::string WalkCue::keysLine() {
    const zb::InputBinding* live = zb::InputBindings::get().find(ControlSettings::kMoveRight);
    if (live) return "press " + zb::InputBindings::keysText(*live);
    for (const zb::InputBinding& b : ControlSettings::defaultBindings()) {
        if (b.action == ControlSettings::kMoveRight) return "press " + zb::InputBindings::keysText(b);
    }
    return {};
}

bool WalkCue::showing() const {
    const zb::GameObject* c = cue.get();
    return c && c->activeSelf();
}

void WalkCue::update() {
    GameManager* gm = _gameManager.get();
    const Hero* hero = gm ? gm->hero.get() : nullptr;
    const zb::GameObject* box = gm ? gm->boxGameStart.get() : nullptr;
    const zb::GameObject* tutorial = gm ? gm->tutorialGroup.get() : nullptr;
    const bool waiting = hero && box && box->activeInHierarchy() && !GameSave::gamePasue && !GameSave::endGame &&
                         !(tutorial && tutorial->activeInHierarchy());
    if (waiting && !waiting_) {
        // A box that (re)appears asks again, from wherever the hero stands now.
        fromX_ = hero->transform().position().x;
        moved_ = false;
    }
    waiting_ = waiting;
    if (waiting && !moved_) {
        const float dx = hero->transform().position().x - fromX_;
        // Either direction counts: from 2.0, standing at 2.2 keeps the cue and 1.7 ends it.
        moved_ = dx > kMoved || dx < -kMoved;
    }
    const bool show = waiting && !moved_;
    zb::GameObject* c = cue.get();
    // Goes on only when the cue must change, so the pulse is not restarted every frame.
    if (!c || c->activeSelf() == show) return;
    c->setActive(show);
    if (show) {
        if (auto* t = txtKeys.get()) t->setText(keysLine());
        if (auto* a = c->getComponent<zb::StateAnimator>()) a->play("cuePulse");
    }
}
