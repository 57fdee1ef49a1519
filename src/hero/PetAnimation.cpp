/*
 * Takes the support creature from its entry clip to its exit. Once the skeleton reports "done",
 * onEvent works out the two end points and starts the sweep coroutine, which moves the carrier,
 * swaps the beams and at last hides the parent. Separately, start stores the summon's damage in
 * GameSave, chosen by the current hero.
 */
#include "hero/PetAnimation.h"

#include "data/DataHolder.h"
#include "data/GameConfig.h"
#include "data/GameSave.h"
#include "economy/SkillData.h"
#include "enemies/Person.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/tween/Tween.h"
#include "ui/SoundVolume.h"

namespace {
void show(const zb::Ref<zb::GameObject>& obj, bool visible) {
    if (auto* o = obj.get()) o->setActive(visible);
}

void playSound(const zb::Ref<zb::AudioSource>& src) {
    SoundVolume::play(src.get());
}
}  // namespace

void PetAnimation::awake() {
    auto* s = getComponent<zb::SkeletonAnimation>();
    if (!s) return;
    skeleton_ = s->ref<zb::SkeletonAnimation>();
    subscription_ = s->onEvent.subscribe([this](const std::string& name) { onEvent(name); });
}

void PetAnimation::onDestroy() {
    if (auto* s = skeleton_.get()) s->onEvent.unsubscribe(subscription_);
}

void PetAnimation::start() {
    const DataHolder* hub = DataHolder::Instance();
    // Without the skill data, damagePet keeps whatever value it had.
    if (!hub || !hub->skillData) return;
    GameSave::damagePet =
        hub->skillData->getDamageAskill(GameSave::numHero == 1 ? "SUMMON-PRINCESS" : "SUMMON");
}

void PetAnimation::onEnable() {
    playSound(_audioPet);
}

void PetAnimation::playAnimationAttack() {
    if (auto* s = skeleton_.get()) s->play(fly, false);
}

zb::Transform& PetAnimation::carrier() const {
    zb::Transform* p = transform().parent();
    return p ? *p : transform();
}

void PetAnimation::onEvent(const std::string& name) {
    if (name != "done") return;
    show(effect, true);
    show(boxFake, true);
    if (auto* s = skeleton_.get()) s->play(attack, true);
    // Both ends lie 5 units beyond the doors. With the fallbacks of -5.5 and 22.5 the carrier runs
    // between x = -10.5 and x = 27.5.
    const float leftX = doorLeft ? doorLeft->transform().position().x : -5.5f;
    const float rightX = doorRight ? doorRight->transform().position().x : 22.5f;
    left = {leftX - 5.0f, 1.08f, 0.0f};
    right = {rightX + 5.0f, 1.08f, 0.0f};
    startRoutine(sweep());
}

zb::Routine PetAnimation::laserLater() {
    co_await zb::Wait(0.3f);
    playSound(_audioLaser);
}

zb::Routine PetAnimation::sweep() {
    // Runs beside the sweep, so the 0.3 s delay of the laser sound does not hold up the movement.
    startRoutine(laserLater());
    carrier().setPosition(right);
    Person::setFacing(transform(), {0.0f, 180.0f, 0.0f});
    zb::Tween::moveTo(carrier(), left, kSweepSeconds, zb::Ease::Linear);
    show(bem1, true);
    show(bem, false);
    // The wait of 5.1 s outlasts the 5 s tween, so the creature turns only after it has reached
    // the left end.
    co_await zb::Wait(kSweepWait);
    Person::setFacing(transform(), {0.0f, 0.0f, 0.0f});
    show(bem1, false);
    show(bem, true);
    zb::Tween::moveTo(carrier(), right, kSweepSeconds, zb::Ease::Linear);
    co_await zb::Wait(kSweepWait);
    show(effect, false);
    show(boxFake, false);
    zb::Tween::stopAll();
    show(bem1, false);
    show(bem, false);
    if (auto* s = _audioPet.get()) s->stop();
    if (auto* s = _audioLaser.get()) s->stop();
    // Hidden last, when the beams and the effect are already off, so they are still off when the
    // parent is shown again.
    if (zb::Transform* p = transform().parent()) p->gameObject().setActive(false);
}
