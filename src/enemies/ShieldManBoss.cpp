/*
 * Counts blows and puts in a charge once the count passes numNormalAttack. The charge is an
 * animation and a movement tween started together; wire gives the shield box its contact behaviour
 * and hands it to the animation.
 */
#include "enemies/ShieldManBoss.h"

#include "enemies/EnemiesAnimation.h"
#include "enemies/EnemyTemplate.h"
#include "enemies/ShieldManBox.h"
#include "platform/audio/AudioBackend.h"
#include "platform/tween/Tween.h"

namespace {
// The charge leans in before it runs, then covers its way at an even pace.
constexpr float kChargeWindUp = 0.3f;
constexpr float kChargeSeconds = 0.3f;
}  // namespace

void ShieldManBoss::wire(const EnemyTemplate& t) {
    if (zb::GameObject* part = findPart("boxSkill")) {
        boxSkill = part->ref();
        part->addComponent<ShieldManBox>().parrent = ref<Enemies>();
        // The charge clip's skill events show and hide the shield box.
        if (auto* a = _animations.get()) a->boxFakeSkill = boxSkill;
    }
    _audioSkill = zb::AudioBackend::current().clip(t.audioSkill.empty() ? "EnemySkill" : t.audioSkill);
}

void ShieldManBoss::attack() {
    // With numNormalAttack at 4, counts 0 to 4 give five blows before the first charge; restarting
    // at 1 makes it four from then on.
    if (countAttack > numNormalAttack) {
        skill();
        countAttack = 1;
    } else {
        Enemies::attack();
        countAttack += 1;
    }
}

void ShieldManBoss::skill() {
    Enemies::skill();
    faceHero();
    const zb::Vec3 step{kChargeDistance, 0.0f, 0.0f};
    pos = heroIsLeft() ? transform().position() - step : transform().position() + step;
    if (auto* a = _animations.get()) a->playAnimation(a->skill, false);
    zb::Tween::moveTo(transform(), pos, kChargeSeconds, zb::Ease::Linear, kChargeWindUp);
    playAudio(_audioSkill);
}

void ShieldManBoss::die() {
    Enemies::die();
    // Death can come in mid-charge, before the clip's event has hidden the box, so it is hidden
    // here.
    if (auto* b = boxSkill.get()) b->setActive(false);
}
