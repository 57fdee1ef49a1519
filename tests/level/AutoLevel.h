#pragma once
#include "data/DataHolder.h"
#include "data/GameConfig.h"
#include "data/GameSave.h"
#include "level/AutoPlayer.h"
#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "scenes/GameScenes.h"

namespace zbtest {

// Story 1-1 loaded as a player past the first-play fight starts it, with the auto player at the
// controls and a fixed seed; null when the level's controller never came up.
inline GameManager* loadFirstLevelWithAutoPlayer(zb::Engine& engine) {
    engine.random().setSeed(7);
    GameSave::setPrefsInt("theFirstGamePlay", 1);
    GameConfig::numModeGame = 0;
    DataHolder::selectedMap = 1;
    DataHolder::selectedlevel = 1;
    registerGameScenes(engine.scenes());
    engine.scenes().loadSceneAsync("GamePlay");
    GameManager* gm = nullptr;
    for (int i = 0; i < 20 && !gm; ++i) {
        engine.step();
        gm = engine.scenes().findObjectOfType<GameManager>();
    }
    if (!gm) return nullptr;
    auto& bot = gm->gameObject().addComponent<AutoPlayer>();
    bot.gm = gm->ref<GameManager>();
    return gm;
}

}  // namespace zbtest
