#pragma once
#include <string>

#include "platform/core/GameObject.h"

namespace zb {
class Canvas;
}

class BossInfo;
class CameraFollow;
class Enemies;
class GameManager;
class Hero;
class PetAnimation;
class UIHeroInfo;

// A flat arena for one hero against one enemy: ground tagged "platform", the camera, the doors, the
// level controller with its seven skill buttons, the fight HUD, coins, the pet and the enemy pool.
// The level scene is built from the same pieces; the arena is what fight tests and tuning runs use.
struct FightArenaOptions {
    std::string enemyCode = "Grubber";  // empty: no enemy
    int enemyLevel = 0;
    float heroX = 4.0f;
    float enemyX = 10.0f;
    // 0 story, 1 boss battle, 2 survival.
    int mode = 0;
    // Every skill button usable, learned or not.
    bool allSkills = true;
};

struct FightArena {
    zb::Ref<GameManager> gameManager;
    zb::Ref<Hero> hero;
    zb::Ref<Enemies> enemy;
    zb::Ref<CameraFollow> camera;
    zb::Ref<PetAnimation> pet;
    zb::Ref<UIHeroInfo> hud;
    zb::Ref<BossInfo> bossInfo;
};

namespace FightArenaBuilder {

// Builds the arena into the active scene; the data hub must be running (the hero reads the profile).
FightArena build(const FightArenaOptions& options = {});

// The pieces, for scenes that lay out more than the arena.
GameManager& addGameManager(zb::GameObject& parentCanvas);
// The hero panel, combo label, bonus icons and boss panel.
void addHud(zb::Canvas& canvas);
CameraFollow& addCamera();
void addGround();
void addDoors(GameManager& gm, float left, float right);
void addCoins(int count);
PetAnimation& addPet(GameManager& gm);
// A new enemy of a kind, in play at x: wired to the hero and the controller, scaled to its level.
Enemies* spawnEnemy(GameManager& gm, const std::string& code, int level, float x);

}  // namespace FightArenaBuilder
