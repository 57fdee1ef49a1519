#pragma once
#include <memory>

#include "enemies/Enemies.h"

// A heavy boss: an explosive punch in close fighting, a leap onto the hero and a circle blast from afar.
class Thudrin : public Enemies {
public:
    zb::Ref<zb::MeshRenderer> mesh;
    zb::Ref<zb::GameObject> boxSkillCircle;
    zb::Ref<zb::Collider2D> box;  // the special hit box, resized by each special
    std::shared_ptr<const zb::AudioClip> audioExplosive, audioLaser, audioCircle, hit1, hit2;
    int rdAction = 0;
    float countPunchExplosive = 0.0f;
    float countSkillCircle = 0.0f;
    float countSkillExplosive = 0.0f;
    int timePunchEx = 10;
    int timeSkillCircle = 15;
    int timeSkillEx = 20;

    // The circle blast is only thrown at a hero this close.
    static constexpr float kCircleRange = 8.0f;

    void hit(int _damage) override;
    void update() override;
    void wire(const EnemyTemplate& t) override;

protected:
    void think() override { bossThink(); }
    bool specialMove(bool inTheBand) override;
    void openingMove() override { punch(); }

private:
    void punch();
    void punchExplosive();
    void skillExplosive();
    void skillCircle();
    zb::Routine circleRoutine();
};
