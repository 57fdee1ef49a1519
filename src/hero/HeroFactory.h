#pragma once
#include "platform/core/GameObject.h"

class Hero;

// Makes the level's hero: both heroes' visuals with their boxes, skill effects and sounds, of which
// the selected one is shown, the auras and the numbers over its head.
class HeroFactory {
public:
    // At (x, 0) in the active scene; the level that takes it listens to its events.
    static Hero& create(float x);
};
