#include "enemies/Bruzan.h"

#include "enemies/EnemiesAnimation.h"
#include "enemies/EnemyTemplate.h"
#include "platform/audio/AudioBackend.h"
#include "platform/core/Random.h"

void Bruzan::attack() {
    canGetHit = false;
    isCheckState = false;
    // No turn toward the hero: a hero who slips behind it mid-fight is swung past, which is the
    // opening this kind gives.
    rdAction = zb::Random::range(0, 2);
    auto* a = _animations.get();
    if (rdAction == 0) {
        if (a) a->playAnimation(a->attack, false);
        playAudio(audioAttack);
    } else {
        if (a) a->playAnimation(a->skill, false);
        playAudio(audioSkill);
    }
}

void Bruzan::hit(int _damage) {
    // Read before the hit: the killing blow lands too, and sounds like it.
    const bool lands = !blocked() && !isDie;
    Enemies::hit(_damage);
    if (lands) playAudio(audioImpact);
}

void Bruzan::wire(const EnemyTemplate& t) {
    auto& audio = zb::AudioBackend::current();
    audioSkill = audio.clip(t.audioSkill);
    audioImpact = audio.clip("PunchImpact");
}
