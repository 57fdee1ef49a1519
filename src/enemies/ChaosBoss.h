#pragma once
#include <memory>

#include "enemies/Enemies.h"

// A boss that decides, once per approach, whether to walk in or strike from where it stands.
class ChaosBoss : public Enemies {
public:
    std::shared_ptr<const zb::AudioClip> audioSkill;
    int rdSkill = 0;
};
