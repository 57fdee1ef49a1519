#pragma once
#include <memory>

#include "enemies/Enemies.h"

// A shield bearer boss: a run of normal blows, then a shield charge.
class ShieldManBoss : public Enemies {
public:
    zb::Ref<zb::GameObject> boxSkill;
    std::shared_ptr<const zb::AudioClip> _audioSkill;
    zb::Vec3 pos{};
    int countAttack = 0;
    int numNormalAttack = 4;

    // How far the charge carries it, straight through the hero.
    static constexpr float kChargeDistance = 5.0f;

    void attack() override;
    void skill() override;
    void die() override;
    void wire(const EnemyTemplate& t) override;
};
