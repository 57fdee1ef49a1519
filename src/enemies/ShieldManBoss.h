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
};
