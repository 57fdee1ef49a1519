/*
 * Turns the named events of an enemy's skeletal animation into calls on its actor and switches of
 * its hit boxes. The actor starts animations through playAnimation, and onEvent answers as they
 * run. Without a skeleton, playing does nothing and no event arrives.
 */
#include "enemies/EnemiesAnimation.h"

#include "enemies/Enemies.h"
#include "platform/anim/SkeletonAnimation.h"

void EnemiesAnimation::awake() {
    auto* s = getComponent<zb::SkeletonAnimation>();
    if (!s) return;
    skeleton_ = s->ref<zb::SkeletonAnimation>();
    subscription_ = s->onEvent.subscribe([this](const std::string& name) { onEvent(name); });
}

void EnemiesAnimation::onDestroy() {
    if (auto* s = skeleton_.get()) s->onEvent.unsubscribe(subscription_);
}

void EnemiesAnimation::playAnimation(const std::string& isName, bool isLoop) {
    if (auto* s = skeleton_.get()) s->play(isName, isLoop);
}

void EnemiesAnimation::onEvent(const std::string& name) {
    Enemies* e = parrent.get();
    if (name == "done") {
        if (!e) return;
        // idle() runs first, so whatever an override does with these two flags, both end up true
        // once the animation is done.
        e->idle();
        e->canGetHit = true;
        e->isCheckState = true;
    } else if (name == "box_enable") {
        if (auto* b = boxFake.get()) b->setActive(true);
    } else if (name == "box_disable") {
        if (auto* b = boxFake.get()) b->setActive(false);
    } else if (name == "control") {
        if (e) e->control();
    } else if (name == "skill_enable") {
        if (auto* b = boxFakeSkill.get()) b->setActive(true);
    } else if (name == "skill_disable") {
        if (auto* b = boxFakeSkill.get()) b->setActive(false);
    }
}
