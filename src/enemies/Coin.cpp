/*
 * Launches a coin, waits for the hero's touch and adds its worth to the running total. The same
 * object is used again and again, so OnShow has to undo everything a pickup switched off. The
 * worth is drawn at launch and only paid on touch.
 */
#include "enemies/Coin.h"

#include "data/CustomInt.h"
#include "data/GameConfig.h"
#include "data/GameSave.h"
#include "hero/Set_number_show.h"
#include "platform/anim/StateAnimator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "ui/SoundVolume.h"

void Coin::OnShow(zb::Vec3 pos) {
    gameObject().setActive(true);
    cantGetCoin = true;
    auto* body = rigid.get();
    // A collected coin is still frozen; without lifting the constraints the force at the end would
    // not move it.
    if (body) {
        body->constraints = zb::RigidbodyConstraints2D::None;
        body->velocity = {};
    }
    transform().setPosition(pos);
    if (auto* b = box.get()) b->setEnabled(true);
    if (auto* a = _animator.get()) {
        a->setEnabled(true);
        a->play("coinAnimation");
    }
    if (auto* s = _sprite.get()) s->setActive(true);
    if (auto* e = eff.get()) e->setActive(false);
    const int a = zb::Random::range(GameSave::minGetCoin, GameSave::maxGetCoin);
    // Whole-number division drops the fraction: a draw of 30 with a bonus of 25 gives 30 + 750 /
    // 100 = 37.
    getCoin = a + a * GameConfig::addGoldDropBase / 100;
    const float fx = static_cast<float>(zb::Random::range(-100, 100));
    const float fy = static_cast<float>(zb::Random::range(300, 500));
    if (body) body->addForce({fx, fy});
}

void Coin::onTriggerEnter2D(zb::Collider2D& other) {
    if (!cantGetCoin || !other.compareTag("hero")) return;
    if (auto* body = rigid.get()) {
        body->constraints = zb::RigidbodyConstraints2D::FreezeAll;
        body->velocity = {};
    }
    transform().localEulerAngles = {};
    if (auto* a = _animator.get()) a->setEnabled(false);
    if (auto* s = _sprite.get()) s->setActive(false);
    if (auto* b = box.get()) b->setEnabled(false);
    // From here a further touch pays nothing until the next OnShow.
    cantGetCoin = false;
    // The object itself stays active, with only its picture hidden, while the effect and the
    // amount are shown.
    if (auto* e = eff.get()) e->setActive(true);
    if (auto* t = txtCoin.get()) {
        t->gameObject().setActive(true);
        t->setNumber(getCoin, NumberColor::Gold);
    }
    GameSave::getCoin = CustomInt::add(GameSave::getCoin, getCoin);
    SoundVolume::play(_audio.get());
}
