// How the level controller takes its actors: it hands each what it needs and listens to their news,
// so an enemy, the hero or the clock never reaches back up for the controller.
#include "data/GameConfig.h"
#include "enemies/Enemies.h"
#include "hero/Hero.h"
#include "level/GameManager.h"
#include "level/Timer.h"

void GameManager::enlist(Enemies& enemy) {
    enemy.hero = hero;
    // A pooled enemy may still carry the listener of the level it last fought in.
    enemy.killed.clear();
    const auto self = ref<GameManager>();
    enemy.killed.subscribe([self](Enemies& e) {
        if (GameManager* gm = self.get()) gm->onEnemyKilled(e);
    });
}

void GameManager::onEnemyKilled(Enemies& enemy) {
    switch (GameConfig::numModeGame) {
        case 0: {
            const float x = enemy.transform().position().x;
            checkGame(enemy);
            if (enemy.hadItem) instanceItem(x);
            if (enemy.materialCodeDrop != 0) instanceMaterial(enemy.materialCodeDrop, enemy.materialNumDrop, x);
            break;
        }
        case 1:
            checkGame_BB(enemy);
            break;
        case 2:
            checkGameSurvival(enemy);
            break;
        default:
            break;
    }
}

void GameManager::attachHero(Hero& h) {
    hero = h.ref<Hero>();
    h.tutorialDone = tutorialDone;
    const auto self = ref<GameManager>();
    h.dyingOut.subscribe([self] {
        if (GameManager* gm = self.get()) gm->soundBgHeroDyingOutControl();
    });
    h.died.subscribe([self] {
        if (GameManager* gm = self.get()) gm->gameLose();
    });
}

void GameManager::attachTimer(Timer& timer) {
    const auto self = ref<GameManager>();
    timer.runningShort.subscribe([self] {
        if (GameManager* gm = self.get()) gm->soundBgHeroDyingOutControl();
    });
    timer.ticked.subscribe([self](int secondsLeft) {
        GameManager* gm = self.get();
        if (!gm || gm->tutorialDone || secondsLeft > 15) return;
        // The first-play wave always ends: whatever is left falls.
        const auto field = gm->enemiesPlaying;
        for (const auto& r : field) {
            if (Enemies* e = r.get()) e->hit(100000);
        }
    });
    timer.timeUp.subscribe([self] {
        if (GameManager* gm = self.get()) gm->gameLose();
    });
}
