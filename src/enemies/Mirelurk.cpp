#include "enemies/Mirelurk.h"

#include "enemies/EnemiesAnimation.h"
#include "enemies/EnemyTemplate.h"
#include "platform/audio/AudioBackend.h"

void Mirelurk::attack() {
    // The count starts at 0 but restarts at 1 after a special, so the first run of normal attacks
    // is one longer than the later ones.
    if (countAttack > numAttackNormal) {
        skill();
        countAttack = 1;
        return;
    }
    Enemies::attack();
    ++countAttack;
}

void Mirelurk::skill() {
    Enemies::skill();
    if (auto* a = _animations.get()) a->playAnimation(a->skill, false);
    playAudio(_audioSkill);
}

void Mirelurk::wire(const EnemyTemplate& t) {
    _audioSkill = zb::AudioBackend::current().clip(t.audioSkill);
}
