#include "enemies/VraskSkill.h"

#include <cmath>

#include "data/GameConfig.h"
#include "enemies/Enemies.h"
#include "hero/Hero.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "ui/SoundVolume.h"

void VraskSkill::onEnable() {
    isMove = false;
    // The collider stays off until the aim, not just ignored: switching it on then reports a fresh
    // contact with a hero who was already standing in the shot's hold.
    setColliding(false);
    const Enemies* thrower = parrent.get();
    const bool right = thrower && Person::isTurned(thrower->visual());
    transform().localPosition = right ? posRight : posLeft;
    if (auto* o = obj.get()) o->setActive(true);
    if (auto* fx = impact.get()) fx->setActive(false);
    playSound(audio_loop, true);
    startRoutine(aimLater());
}

zb::Routine VraskSkill::aimLater() {
    co_await zb::Wait(kHoldSeconds);
    aim();
}

void VraskSkill::aim() {
    const Enemies* thrower = parrent.get();
    const Hero* h = thrower ? thrower->hero.get() : nullptr;
    if (!h) return;
    // At the middle of the body, not the feet.
    const zb::Vec3 d = h->transform().position() + zb::Vec3{0.0f, 1.0f, 0.0f} - transform().position();
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    vecMove = length > 0.0f ? d * (1.0f / length) : zb::Vec3{-1.0f, 0.0f, 0.0f};
    isMove = true;
    setColliding(true);
}

void VraskSkill::update() {
    if (!isMove || Enemies::blocked()) return;
    transform().translate(vecMove * (kSpeed * zb::Time::deltaTime()));
}

void VraskSkill::onTriggerEnter2D(zb::Collider2D& other) {
    if (!canCollide) return;
    const bool onHero = other.compareTag("hero");
    if (!onHero && !other.compareTag("platform")) return;
    isMove = false;
    setColliding(false);
    if (auto* o = obj.get()) o->setActive(false);
    if (auto* fx = impact.get()) fx->setActive(true);
    startRoutine(hideLater());
    if (onHero) {
        Enemies* thrower = parrent.get();
        // Not through the thrower's triggerHero: the hero's return damage answers blows, and a
        // thrower standing well off was never in reach of one.
        if (Hero* h = thrower ? thrower->hero.get() : nullptr) h->hit(thrower->damage);
    }
    if (auto* s = _audio.get()) s->stop();
    playSound(audio_impact, false);
}

zb::Routine VraskSkill::hideLater() {
    co_await zb::Wait(kImpactSeconds);
    if (auto* g = holder.get()) {
        g->setActive(false);
    } else {
        gameObject().setActive(false);
    }
}

void VraskSkill::setColliding(bool on) {
    canCollide = on;
    if (auto* c = getComponent<zb::Collider2D>()) c->setEnabled(on);
}

void VraskSkill::playSound(const std::shared_ptr<const zb::AudioClip>& clip, bool looped) {
    SoundVolume::play(_audio.get(), clip, looped ? SoundVolume::Loop::Looped : SoundVolume::Loop::Once);
}
