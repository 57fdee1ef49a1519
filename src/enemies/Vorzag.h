#pragma once
#include <memory>

#include "enemies/Enemies.h"

// A boss with two timed specials: a leap when the hero keeps away, a ground wave in close fighting.
class Vorzag : public Enemies {
public:
    zb::Ref<zb::MeshRenderer> _meshRenderer;
    std::shared_ptr<const zb::AudioClip> hit1, hit2, audioSkill_1, audioSkill_2, audioStart;
    float countSkill = 0.0f;
    float countSkillEx = 0.0f;
    float timeSkill = 15.0f;
    float timeSkillEx = 10.0f;

    void attack() override;
    void skill() override;
    void hit(int _damage) override;
    void update() override;
    void wire(const EnemyTemplate& t) override;

protected:
    void think() override { bossThink(); }
    bool specialMove(bool inTheBand) override;

private:
    // The leap, used as soon as the hero has kept out of reach long enough.
    void skillLeap();
    // The ground wave, used between attacks in close fighting.
    void skillWave();
};
