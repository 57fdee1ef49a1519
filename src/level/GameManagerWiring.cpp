// How the level controller takes its actors: it hands each what it needs and listens to their news,
// so an enemy, the hero or the clock never reaches back up for the controller.
#include "enemies/Enemies.h"
#include "hero/Hero.h"
#include "enemies/ItemsDrop.h"
#include "enemies/PopupInfo.h"
#include "level/GameManager.h"
#include "level/GameResult.h"
#include "level/GameMode.h"
#include "level/Timer.h"

void GameManager::enlist(Enemies& enemy) {
    enemy.hero = hero;
    // A pooled enemy may still carry the listener of the level it last fought in.
    enemy.killed.clear();
    const auto self = ref<GameManager>();
    enemy.killed.subscribe([self](Enemies& e) {
        if (GameManager* gm = self.get()) gm->onEnemyKilled(e);
    });
    enemy.hurt.clear();
    enemy.hurt.subscribe([self](const Enemies& e) {
        if (const GameManager* gm = self.get()) GameMode::current().showBossHealth(*gm, e);
    });
}

void GameManager::onEnemyKilled(Enemies& enemy) { GameMode::current().onKill(*this, enemy); }

void GameManager::attachHero(Hero& h) {
    hero = h.ref<Hero>();
    h.tutorialDone = tutorialDone;
    const GameMode& mode = GameMode::current();
    h.takesPowerUps = mode.takesPowerUps();
    h.mayPlayFirst = mode.hasFirstPlay();
    const auto self = ref<GameManager>();
    h.dyingOut.subscribe([self] {
        if (GameManager* gm = self.get()) gm->soundBgHeroDyingOutControl();
    });
    h.died.subscribe([self] {
        if (GameManager* gm = self.get()) gm->gameLose();
    });
}

void GameManager::attachDrop(ItemsDrop& drop) {
    drop.taken.subscribe([](const std::string& code) {
        if (GameResult* result = GameResult::ins.get()) result->itemEat.push_back(code);
    });
}

void GameManager::attachInfo(PopupInfo& info) {
    const auto self = ref<GameManager>();
    info.fieldEnemies = [self] {
        std::vector<zb::Ref<Enemies>> out;
        if (const GameManager* gm = self.get()) {
            for (const auto* list : {&gm->enemiesPlaying, &gm->enemiesTurn1, &gm->enemiesTurn2, &gm->enemiesTurn3,
                                     &gm->listBoss}) {
                out.insert(out.end(), list->begin(), list->end());
            }
        }
        return out;
    };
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
