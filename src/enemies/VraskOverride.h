#pragma once
#include <memory>

#include "enemies/Enemies.h"

// A ranged attacker: each attack throws a shot that homes once on the hero.
class VraskOverride : public Enemies {
public:
    static constexpr float kThrowDelay = 0.5f;

    // Holds the shot. It lives in the world, not under the thrower, so a shot in the air stays on
    // its line while the thrower walks on.
    zb::Ref<zb::GameObject> objSkill;

    void attack() override;
    void wire(const EnemyTemplate& t) override;
    void onDestroy() override;

private:
    zb::Routine throwLater();
};
