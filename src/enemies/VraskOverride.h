#pragma once
#include <memory>

#include "enemies/Enemies.h"

// A ranged attacker: each attack throws a shot that homes once on the hero.
class VraskOverride : public Enemies {
public:
    zb::Ref<zb::GameObject> objSkill;
};
