#pragma once
#include "platform/core/GameObject.h"

class GameManager;
class Hero;

// Makes the level's hero: both heroes' visuals with their boxes, skill effects and sounds, of which
// the selected one is shown, the auras and the numbers over its head.
class HeroFactory {
public:
    // At (x, 0) in the active scene; the game manager is wired both ways.
    static Hero& create(float x, GameManager* gameManager);
    // Wires a hero made before its level controller.
    static void wire(Hero& hero, GameManager& gameManager);
};
