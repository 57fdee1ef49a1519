#pragma once
#include <memory>

#include "enemies/Enemies.h"

// Draws in front of the others while it attacks and behind them otherwise.
class Grian : public Enemies {
public:
    zb::Ref<zb::MeshRenderer> _mesh;

    void attack() override;
    void hit(int _damage) override;
    void idle() override;
    void wire(const EnemyTemplate& t) override;

private:
    void drawAt(int order);
};
