#pragma once
#include <memory>

#include "enemies/Enemies.h"

// Draws in front of the others while it attacks and behind them otherwise.
class Grian : public Enemies {
public:
    zb::Ref<zb::MeshRenderer> _mesh;
};
