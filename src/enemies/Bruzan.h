#pragma once
#include <memory>

#include "enemies/Enemies.h"

// A brawler with two attacks drawn at random, swung the way it already faces.
class Bruzan : public Enemies {
public:
    int rdAction = 0;
    std::shared_ptr<const zb::AudioClip> audioSkill, audioImpact;

    void attack() override;
    void hit(int _damage) override;
    void wire(const EnemyTemplate& t) override;
};
