#pragma once
#include <memory>

#include "enemies/Enemies.h"

// A plain shield bearer; its shield box is presentation.
class ShieldMan : public Enemies {
public:
    zb::Ref<zb::GameObject> boxSkill;

    void wire(const EnemyTemplate& t) override;
};
