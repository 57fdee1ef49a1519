/*
 * Picks one of three attacks at random and casts a special on a timer of its own. wire finds the
 * two boxes and the sounds; each of the three attacks then plays its clip and points boxFake at
 * the box that goes with it. That choice stays until the next attack, so a new attack must set it
 * too.
 */
#include "enemies/SpearKnight.h"

#include "enemies/EnemiesAnimation.h"
#include "enemies/EnemyTemplate.h"
#include "platform/audio/AudioBackend.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/tween/Tween.h"

void SpearKnight::wire(const EnemyTemplate& t) {
    if (zb::GameObject* part = findPart("boxNormal")) boxNormal = part->ref();
    if (zb::GameObject* part = findPart("boxRotation")) boxRotation = part->ref();
    if (auto* a = _animations.get()) a->boxFake = boxNormal;
    auto& audio = zb::AudioBackend::current();
    _audioRotation = audio.clip("EnemySlash");
    _audioLighting = audio.clip("BossLaser");
    _audioSkill = audio.clip(t.audioSkill.empty() ? "EnemySkill" : t.audioSkill);
}

void SpearKnight::update() {
    // The skill recharges whatever the knight is doing, even through a pause.
    countSkill += zb::Time::deltaTime();
    Enemies::update();
}

bool SpearKnight::specialMove(bool inTheBand) {
    // Time spent in the band is not lost: countSkill goes on growing there, and the special comes
    // at the first call outside it.
    if (inTheBand || countSkill <= timeSkill) return false;
    skill();
    countSkill = 0.0f;
    return true;
}

void SpearKnight::attack() {
    // Started like a special, so no hit breaks it off.
    Enemies::skill();
    faceHero();
    // Gives 0, 1 or 2, so the default case is the lightning.
    rdA = zb::Random::range(0, 3);
    switch (rdA) {
        case 0:
            stab();
            break;
        case 1:
            spinCharge();
            break;
        default:
            lightning();
            break;
    }
}

void SpearKnight::stab() {
    faceHero();
    if (auto* a = _animations.get()) {
        a->playAnimation(a->attack, false);
        a->boxFake = boxNormal;
    }
    playAudio(audioAttack);
}

void SpearKnight::spinCharge() {
    faceHero();
    if (auto* a = _animations.get()) {
        a->playAnimation(a->skill, false);
        a->boxFake = boxRotation;
    }
    // A turned knight faces right and ends kSpinOvershoot to the right of the hero, otherwise as
    // far to his left. The target is fixed at the start and does not follow a hero who moves.
    const float x = isTurned(visual()) ? heroX() + kSpinOvershoot : heroX() - kSpinOvershoot;
    zb::Tween::moveTo(transform(), {x, posYBefore, 0.0f}, kSpinSeconds, zb::Ease::Linear);
    playAudio(_audioRotation);
    startRoutine(spinEnd());
}

zb::Routine SpearKnight::spinEnd() {
    co_await zb::Wait(kSpinSeconds);
    // A knight killed in mid-spin must not turn round or go back to fighting.
    if (isDie) co_return;
    // It comes out of the spin past the hero, with its back to it: it turns round and fights on.
    if (isTurned(visual())) {
        faceLeft();
    } else {
        faceRight();
    }
    isCheckState = true;
}

void SpearKnight::lightning() {
    faceHero();
    if (auto* a = _animations.get()) {
        a->playAnimation(a->skill2, false);
        a->boxFake = boxNormal;
    }
    playAudio(_audioLighting);
}

void SpearKnight::skill() {
    // attack calls this base version directly, so its three moves do not start the clip and sound
    // below.
    Enemies::skill();
    if (auto* a = _animations.get()) a->playAnimation(a->skill3, false);
    playAudio(_audioSkill);
}
