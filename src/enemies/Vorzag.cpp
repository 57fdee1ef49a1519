#include "enemies/Vorzag.h"

#include "enemies/EnemiesAnimation.h"
#include "enemies/EnemyTemplate.h"
#include "enemies/CameraShake.h"
#include "platform/audio/AudioBackend.h"
#include "platform/core/Time.h"

namespace {
// Both specials trade a fifth of the blow for their reach.
constexpr float kSpecialDamage = 0.8f;
constexpr float kLeapLanding = 0.8f;
// Behind the others while it fights hand to hand, in front of everything while it leaps or shakes
// the ground.
constexpr int kOrderFighting = -10;
constexpr int kOrderSpecial = 100;
}  // namespace

void Vorzag::wire(const EnemyTemplate& t) {
    _meshRenderer = meshRenderer;
    auto& audio = zb::AudioBackend::current();
    hit1 = audio.clip("EnemyPunch");
    hit2 = audio.clip("EnemySlash");
    audioSkill_1 = audio.clip(t.audioSkill.empty() ? "BossExplosion" : t.audioSkill);
    audioSkill_2 = audio.clip("EnemySkill");
    audioStart = audio.clip("BossRoar");
}

void Vorzag::update() {
    // The specials recharge whatever the boss is doing, even through a pause.
    const float dt = zb::Time::deltaTime();
    countSkill += dt;
    countSkillEx += dt;
    Enemies::update();
}

bool Vorzag::specialMove(bool inTheBand) {
    if (inTheBand) {
        if (countSkillEx <= timeSkillEx) return false;
        skillWave();
        countSkillEx = 0.0f;
        return true;
    }
    if (countSkill <= timeSkill) return false;
    skillLeap();
    countSkill = 0.0f;
    return true;
}

void Vorzag::attack() {
    // A special lowered the blow; a plain attack hits at full strength again.
    damage = damageBefore;
    Enemies::attack();
    setDrawOrder(kOrderFighting);
}

void Vorzag::skill() {
    Enemies::skill();
    setDrawOrder(kOrderSpecial);
}

void Vorzag::skillLeap() {
    damage = static_cast<int>(static_cast<float>(damageBefore) * kSpecialDamage);
    skill();
    faceHero();
    if (auto* a = _animations.get()) a->playAnimation(a->skill, false);
    playAudio(audioSkill_1);
    CameraShake::request(kLeapLanding, "cameraVibrate2");
}

void Vorzag::skillWave() {
    damage = static_cast<int>(static_cast<float>(damageBefore) * kSpecialDamage);
    skill();
    faceHero();
    if (auto* a = _animations.get()) a->playAnimation(a->skill2, false);
    playAudio(audioSkill_2);
    // The wave rolls out for timeDistance at the boss's pace and breaks a second later.
    CameraShake::request(timeDistance * speed + 1.0f, "cameraVibrate2");
}

void Vorzag::hit(int _damage) {
    Enemies::hit(_damage);
    // Nothing counted, or the blow was fatal and the death cry must not be cut off.
    if (isDie || blocked()) return;
    playAudio(hit1);
    setDrawOrder(kOrderFighting);
}
