/*
 * Ties a skeleton clip's events to a hit box. Enabling the object plays the clip, whose events
 * then switch the box and finally hide the object.
 */
#include "hero/SkillEffect.h"

#include "platform/anim/SkeletonAnimation.h"

void SkillEffect::awake() {
    auto* s = getComponent<zb::SkeletonAnimation>();
    if (!s) return;
    skeleton_ = s->ref<zb::SkeletonAnimation>();
    subscription_ = s->onEvent.subscribe([this](const std::string& name) { onEvent(name); });
}

void SkillEffect::onDestroy() {
    if (auto* s = skeleton_.get()) s->onEvent.unsubscribe(subscription_);
}

void SkillEffect::onEnable() {
    if (auto* s = skeleton_.get()) s->play(clip, false);
}

void SkillEffect::onDisable() {
    // A thrown box must finish its flight even if the effect is hidden first. Other boxes are
    // switched off here in case the clip never reached "box_disable".
    if (projectile) return;
    if (auto* b = box.get()) b->setActive(false);
}

void SkillEffect::onEvent(const std::string& name) {
    if (name == "box_enable") {
        if (auto* b = box.get()) b->setActive(true);
    } else if (name == "box_disable") {
        if (projectile) return;
        if (auto* b = box.get()) b->setActive(false);
    } else if (name == "effect_done") {
        gameObject().setActive(false);
    }
}
