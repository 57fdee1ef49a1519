/*
 * Launches a detached object sideways and brings it home. Enabling it unparents it, fixes its
 * direction and starts a timer, update moves it every frame, and the timer hides it and hangs it
 * back under the parent remembered in awake.
 */
#include "hero/SingleSkillTarvek.h"

#include "enemies/Person.h"
#include "hero/Hero.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

void SingleSkillTarvek::awake() {
    if (zb::Transform* p = transform().parent()) parentObj_ = p->gameObject().ref();
    localStart_ = transform().localPosition;
}

void SingleSkillTarvek::onEnable() {
    const Hero* h = hero.get();
    // Without a hero the shot flies right.
    const bool left = h && !h->facingRight();
    // Read before unparenting and written back after, so the shot stays where it was shown.
    const zb::Vec3 world = transform().position();
    transform().setParent(nullptr);
    transform().setPosition(world);
    Person::setFacing(transform(), {0.0f, left ? 180.0f : 0.0f, 0.0f});
    direction_ = left ? -1.0f : 1.0f;
    startRoutine(comeBack());
}

void SingleSkillTarvek::update() {
    transform().translate({direction_ * kSpeed * zb::Time::deltaTime(), 0.0f, 0.0f});
}

zb::Routine SingleSkillTarvek::comeBack() {
    co_await zb::Wait(kLife);
    gameObject().setActive(false);
    if (auto* p = parentObj_.get()) {
        transform().setParent(&p->transform());
        transform().localPosition = localStart_;
    }
}
