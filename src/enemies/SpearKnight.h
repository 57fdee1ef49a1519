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

    // The spin carries it this far past the hero, and lasts this long.
    static constexpr float kSpinOvershoot = 4.0f;
    static constexpr float kSpinSeconds = 1.0f;

    void attack() override;
    void skill() override;
    void update() override;
    void wire(const EnemyTemplate& t) override;

protected:
    void think() override { bossThink(); }
    bool specialMove(bool inTheBand) override;

private:
    void stab();
    void spinCharge();
    void lightning();
    zb::Routine spinEnd();
};
