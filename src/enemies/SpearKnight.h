#pragma once
#include <memory>

#include "enemies/Enemies.h"

// A lancer boss: every attack is a stab, a spinning charge through the hero or a lightning strike.
class SpearKnight : public Enemies {
public:
    int rdA = 0;
    zb::Ref<zb::GameObject> boxNormal, boxRotation;
    std::shared_ptr<const zb::AudioClip> _audioRotation, _audioLighting, _audioSkill;
    float countSkill = 0.0f;
    float timeSkill = 5.0f;
};
