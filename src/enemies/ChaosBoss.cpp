#include "enemies/ChaosBoss.h"

#include "enemies/EnemiesAnimation.h"
#include "enemies/EnemyTemplate.h"
#include "hero/Hero.h"
#include "platform/audio/AudioBackend.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

void ChaosBoss::wire(const EnemyTemplate& t) {
    audioSkill = zb::AudioBackend::current().clip(t.audioSkill.empty() ? "BossRoar" : t.audioSkill);
}

// Its attack timer only runs while it stands ready in its band, never through a move.
void ChaosBoss::update() {
    if (isDie || blocked()) return;
    distanceNew = getDistance();
    think();
}

void ChaosBoss::control() {
    Enemies::control();
    // The blow has landed: the next approach is decided afresh.
    rdSkill = 0;
}

void ChaosBoss::skill() {
    Enemies::skill();
    if (auto* a = _animations.get()) a->playAnimation(a->skill, false);
    playAudio(audioSkill);
}

void ChaosBoss::think() {
    if (!isCheckState) {
        Enemies::think();
        return;
    }
    if (inBand()) {
        bandStep();
        return;
    }
    if (distanceNew >= kDecisionRange) {
        walking();
        return;
    }
    if (rdSkill == 0) {
        rdSkill = zb::Random::range(1, 3);
        if (rdSkill == 1) {
            walking();
        } else {
            stateAnim = kStateStriking;
            skill();
            rdSkill = 3;
        }
        return;
    }
    switch (stateAnim) {
        case kStateWalking:
            walking();
            break;
        case kStateFighting:
            attackOnTimer();
            break;
        default:
            // Struck from afar, or staggered by a hit: it holds its ground until the hero moves,
            // unless a hit threw it past where the hero can follow; then it walks back in itself.
            if (outOfHeroReach()) walking();
            break;
    }
}

bool ChaosBoss::outOfHeroReach() const {
    const float x = transform().position().x;
    const float lo = Hero::reachLeft();
    const float hi = Hero::reachRight();
    // The band's stretch on either side of the boss, against where the hero can stand.
    const bool fromLeft = x - distanceMaxProcess < hi && x - distanceMinProcess > lo;
    const bool fromRight = x + distanceMinProcess < hi && x + distanceMaxProcess > lo;
    return !fromLeft && !fromRight;
}

void ChaosBoss::bandStep() {
    if (stateAnim != kStateFighting) {
        timeCountAnim = 0.0f;
        rdSkill = zb::Random::range(0, 10);
        if (rdSkill >= 8) {
            skill();
        } else {
            attack();
        }
    }
    stateAnim = kStateFighting;
    attackOnTimer();
}

void ChaosBoss::attackOnTimer() {
    timeCountAnim += zb::Time::deltaTime();
    if (timeCountAnim >= timeDelayAttack) {
        attack();
        timeCountAnim = 0.0f;
    }
}
