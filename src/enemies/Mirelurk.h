#pragma once
#include <memory>

#include "enemies/Enemies.h"

// A swamp brute: after a run of normal attacks, a special one.
class Mirelurk : public Enemies {
public:
    std::shared_ptr<const zb::AudioClip> _audioSkill;
    int countAttack = 0;
    int numAttackNormal = 3;

    void attack() override;
    void skill() override;
    void wire(const EnemyTemplate& t) override;
};
