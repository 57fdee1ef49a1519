#include "enemies/RubyEat.h"

#include "data/CustomInt.h"
#include "data/GameConfig.h"
#include "data/GameSave.h"
#include "hero/Set_number_show.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider2D.h"
#include "ui/SoundVolume.h"

namespace {
void show(const zb::Ref<zb::GameObject>& obj, bool visible) {
    if (auto* o = obj.get()) o->setActive(visible);
}
}  // namespace

void RubyEat::awake() {
    if (!_audio) {
        if (auto* s = getComponent<zb::AudioSource>()) _audio = s->ref<zb::AudioSource>();
    }
    if (auto* c = getComponent<zb::Collider2D>()) trigger_ = c->ref<zb::Collider2D>();
}

namespace {
// A ruby stays in the scene after it is taken or gone, so the hero may still be standing in it when
// it is shown again; switching its trigger off and on makes that a new touch instead of an old one.
void retouch(zb::Collider2D* trigger) {
    if (!trigger) return;
    trigger->setEnabled(false);
    trigger->setEnabled(true);
}
}  // namespace

void RubyEat::OnReady(float posX) {
    gameObject().setActive(true);
    canEat = true;
    show(eff, true);
    show(_sprite, true);
    show(effImpact, false);
    value = 1;
    const float y = zb::Random::range(0, 2) == 0 ? kAirHeight : kGroundHeight;
    transform().setPosition({posX, y, 0.0f});
    retouch(trigger_.get());
    stopRoutine(expiry_);
    expiry_ = startRoutine(expire());
}

zb::Routine RubyEat::expire() {
    co_await zb::Wait(kLifetime);
    canEat = false;
    show(eff, false);
    show(effImpact, false);
    show(_sprite, false);
}

void RubyEat::onTriggerEnter2D(zb::Collider2D& other) {
    if (!canEat || !other.compareTag("hero")) return;
    canEat = false;
    show(eff, false);
    show(_sprite, false);
    show(effImpact, true);
    GameSave::getRuby = CustomInt::add(GameSave::getRuby, value);
    if (auto* n = number.get()) {
        n->gameObject().setActive(true);
        n->setNumber(value, NumberColor::Pink);
    }
    SoundVolume::play(_audio.get());
    stopRoutine(expiry_);
}
