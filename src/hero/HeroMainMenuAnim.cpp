/*
 * Shows the saved hero's visual, hides the other and plays the entrance after a short wait;
 * numHero 0 picks brakkon, and other values pick princessDark.
 */
#include "hero/HeroMainMenuAnim.h"

#include "data/GameSave.h"
#include "platform/anim/StateAnimator.h"
#include "platform/core/GameObject.h"

void HeroMainMenuAnim::start() {
    const bool first = GameSave::numHero == 0;
    player = first ? brakkon : princessDark;
    auto& other = first ? princessDark : brakkon;
    if (auto* a = player.get()) a->gameObject().setActive(true);
    if (auto* a = other.get()) a->gameObject().setActive(false);
    startRoutine(enter());
}

zb::Routine HeroMainMenuAnim::enter() {
    co_await zb::Wait(kDelay);
    // Looked up after the wait, since the animator may be gone by then.
    if (auto* a = player.get()) {
        a->play("start");
        a->transform().localScale = {kScale, kScale, kScale};
    }
}
