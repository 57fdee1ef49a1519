#include "enemies/Thudrin.h"

#include "data/GameConfig.h"
#include "enemies/EnemiesAnimation.h"
#include "enemies/EnemyTemplate.h"
#include "platform/audio/AudioBackend.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"

namespace {
constexpr int kOrderPunch = -100;
constexpr int kOrderSpecial = 100;
constexpr float kPunchEcho = 0.3f;  // the second knuckle of the double punch
constexpr float kExplosionAt = 0.5f;
constexpr float kLaserTimes[] = {0.7f, 1.0f, 1.3f, 1.6f};
constexpr float kCircleShownAt = 0.8f;
constexpr float kCircleShownFor = 0.6f;
// The punch blasts a beam out in front along the ground; the leap's lasers fan out both ways from
// where it lands, on the hero.
constexpr zb::Vec2 kBeamSize{20.0f, 3.0f};
constexpr zb::Vec2 kBeamOffset{-kBeamSize.x / 2.0f, kBeamSize.y / 2.0f};
constexpr zb::Vec2 kLaserSize{28.0f, 3.0f};
constexpr zb::Vec2 kLaserOffset{0.0f, kLaserSize.y / 2.0f};
}  // namespace

void Thudrin::wire(const EnemyTemplate& t) {
    mesh = meshRenderer;
    if (zb::GameObject* part = findPart("boxSkillCircle")) boxSkillCircle = part->ref();
    if (auto* a = _animations.get()) {
        if (zb::GameObject* skillBox = a->boxFakeSkill.get()) {
            if (auto* c = skillBox->getComponent<zb::Collider2D>()) box = c->ref<zb::Collider2D>();
        }
    }
    auto& audio = zb::AudioBackend::current();
    audioExplosive = audio.clip(t.audioSkill.empty() ? "BossExplosion" : t.audioSkill);
    audioLaser = audio.clip("BossLaser");
    audioCircle = audio.clip("EnemySkill");
    hit1 = audio.clip("EnemyPunch");
    hit2 = audio.clip("BossRoar");
}

void Thudrin::update() {
    // The specials recharge whatever the boss is doing, even through a pause.
    const float dt = zb::Time::deltaTime();
    countPunchExplosive += dt;
    countSkillCircle += dt;
    countSkillExplosive += dt;
    Enemies::update();
}

bool Thudrin::specialMove(bool inTheBand) {
    if (inTheBand) {
        if (countPunchExplosive <= static_cast<float>(timePunchEx)) return false;
        punchExplosive();
        countPunchExplosive = 0.0f;
        return true;
    }
    if (countSkillExplosive > static_cast<float>(timeSkillEx)) {
        skillExplosive();
        countSkillExplosive = 0.0f;
        return true;
    }
    if (distanceNew < kCircleRange && countSkillCircle > static_cast<float>(timeSkillCircle)) {
        skillCircle();
        countSkillCircle = 0.0f;
        return true;
    }
    return false;
}

// The opening punch of every close exchange; a hit can still stagger it.
void Thudrin::punch() {
    isCheckState = false;
    setDrawOrder(kOrderPunch);
    damage = damageBefore;
    faceHero();
    if (auto* a = _animations.get()) a->playAnimation(a->attack, false);
    playAudio(audioAttack);
    playAudio(audioAttack, kPunchEcho);
}

void Thudrin::punchExplosive() {
    isCheckState = false;
    setDrawOrder(kOrderSpecial);
    damage = damageBefore + damageBefore / 2;
    faceHero();
    if (auto* a = _animations.get()) a->playAnimation(a->skill, false);
    if (auto* c = box.get()) c->setBox(kBeamSize, kBeamOffset);
    playAudio(audioExplosive, kExplosionAt);
}

void Thudrin::skillExplosive() {
    canGetHit = false;
    isCheckState = false;
    setDrawOrder(kOrderSpecial);
    damage = 2 * damageBefore;
    faceHero();
    if (auto* a = _animations.get()) a->playAnimation(a->skill2, false);
    transform().setPosition({heroX(), posYBefore, 0.0f});
    if (auto* c = box.get()) c->setBox(kLaserSize, kLaserOffset);
    for (float at : kLaserTimes) playAudio(audioLaser, at);
}

void Thudrin::skillCircle() {
    canGetHit = false;
    isCheckState = false;
    setDrawOrder(kOrderSpecial);
    damage = damageBefore;
    faceHero();
    if (auto* a = _animations.get()) a->playAnimation(a->skill3, false);
    startRoutine(circleRoutine());
}

zb::Routine Thudrin::circleRoutine() {
    co_await zb::Wait(kCircleShownAt);
    // A boss felled during the wind-up throws nothing.
    if (isDie) co_return;
    if (auto* c = boxSkillCircle.get()) c->setActive(true);
    playAudio(audioCircle);
    co_await zb::Wait(kCircleShownFor);
    if (auto* c = boxSkillCircle.get()) c->setActive(false);
}

void Thudrin::hit(int _damage) {
    Enemies::hit(_damage);
    // Nothing counted, or the blow was fatal and the death cry must not be cut off.
    if (isDie || blocked()) return;
    if (GameConfig::soundVolume > 0.0f) {
        // Drawn for the ear only, so the sound setting never moves the fight's draws.
        rdAction = zb::Random::presentationRange(0, 2);
        playAudio(rdAction == 0 ? hit1 : hit2);
    }
}
