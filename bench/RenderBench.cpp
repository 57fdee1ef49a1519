// The drawing cost of a busy level frame with SDL's software renderer: story level 1-1 with seven
// enemies on the field, coins and numbers flying, effects and the fight HUD, drawn as the window
// draws it (the world, then the canvas) into a 1280 x 720 surface. No display is needed; the figure
// is the frame's drawing alone, the simulation is not stepped while it is timed.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/art/SpriteArt.h"
#include "app/art/WorldArt.h"
#include "data/DataHolder.h"
#include "data/GameConfig.h"
#include "data/GameSave.h"
#include "enemies/Coin.h"
#include "enemies/Enemies.h"
#include "enemies/ListCoins.h"
#include "hero/Hero.h"
#include "hero/ScoreEffect.h"
#include "level/GameManager.h"
#include "level/LevelData.h"
#include "platform/audio/AudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/CanvasRenderer.h"
#include "platform/render/Painter.h"
#include "platform/render/WorldRenderer.h"
#include "platform/services/AdService.h"
#include "scenes/GameScenes.h"

namespace {

using Clock = std::chrono::steady_clock;

std::filesystem::path freshDir() {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() / ("zb-bench-render-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    return dir;
}

// Brings the level to a crowded moment: the first wave of ten with seven let in at once through
// alternating doors, a few seconds for them to walk in, then coins and numbers shown.
GameManager* crowdedLevel(zb::Engine& engine, DataHolder& hub, int map) {
    GameSave::setPrefsInt("theFirstGamePlay", 1);
    GameConfig::numModeGame = 0;
    DataHolder::selectedMap = map;
    DataHolder::selectedlevel = 1;
    const std::string code = std::to_string(map) + "-1";
    for (auto& l : hub.levelDatas) {
        if (l->code == code) {
            l->turn1 = {"Grubber", "2", "1", "Skulk", "2", "1", "Cleaver", "2", "1", "Vrask", "2", "1", "Hulkin", "2", "1"};
        }
    }
    registerGameScenes(engine.scenes());
    engine.scenes().loadSceneAsync("GamePlay");
    GameManager* gm = nullptr;
    for (int i = 0; i < 60 && !gm; ++i) {
        engine.step();
        gm = engine.scenes().findObjectOfType<GameManager>();
    }
    if (!gm) return nullptr;
    for (int i = 0; i < 120; ++i) engine.step();  // the intro
    gm->moveRight();
    for (int i = 0; i < 600 && GameManager::numGame == 0; ++i) engine.step();
    gm->idle();
    bool left = true;
    while (gm->enemiesPlaying.size() < 7 && !gm->enemiesTurn1.empty()) {
        Enemies* e = gm->enemiesTurn1.front().get();
        const zb::GameObject* door = (left ? gm->doorLeft : gm->doorRight).get();
        if (!e || !door) break;
        gm->activateEnemy(*e, *door);
        left = !left;
    }
    for (int i = 0; i < 150; ++i) engine.step();
    if (auto* coins = engine.scenes().findObjectOfType<ListCoins>()) {
        int shown = 0;
        for (auto& c : coins->coins) {
            if (Coin* coin = c.get(); coin && shown < 12) {
                coin->gameObject().transform().setPosition({gm->hero->transform().position().x - 3.0f + 0.5f * shown, 0.2f, 0.0f});
                coin->gameObject().setActive(true);
                ++shown;
            }
        }
    }
    int n = 0;
    for (auto& ref : gm->enemiesPlaying) {
        if (Enemies* e = ref.get(); e && e->hitEffect) e->hitEffect->show(120 + 37 * n++, NumberColor::Normal);
    }
    engine.step();
    return gm;
}

void BM_BusyLevelFrameSoftware(benchmark::State& state) {
    const auto dir = freshDir();
    {
        zb::AudioBackend::installSilent();
        zb::AdService::installLocal();
        zb::EngineOptions o;
        o.dataDir = dir;
        o.seed = 11;
        zb::Engine engine(o);
        auto* hub = &zb::GameObject::create("DataHolder")->addComponent<DataHolder>();
        engine.step();
        registerWorldArt();
        registerSpriteArt();
        GameManager* gm = crowdedLevel(engine, *hub, static_cast<int>(state.range(0)));
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (!gm || !renderer) {
            state.SkipWithError(gm ? "no software renderer" : "the level did not load");
        } else {
            auto painter = std::make_unique<zb::Painter>(renderer);
            painter->setFrameSurface(surface);  // as the window's software renderer
            // The two halves timed apart as well, so a slow frame says which side to look at.
            double worldSeconds = 0.0, canvasSeconds = 0.0;
            for (auto _ : state) {
                SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
                SDL_RenderClear(renderer);
                const auto t0 = Clock::now();
                zb::WorldRenderer::draw(*painter);
                SDL_RenderFlush(renderer);
                const auto t1 = Clock::now();
                zb::CanvasRenderer::draw(*painter);
                SDL_RenderFlush(renderer);
                canvasSeconds += std::chrono::duration<double>(Clock::now() - t1).count();
                worldSeconds += std::chrono::duration<double>(t1 - t0).count();
                painter->endFrame();
            }
            const double n = static_cast<double>(state.iterations());
            state.counters["world_ms"] = worldSeconds * 1000.0 / n;
            state.counters["canvas_ms"] = canvasSeconds * 1000.0 / n;
            state.counters["enemies"] = static_cast<double>(gm->enemiesPlaying.size());
            state.counters["world_objects"] = static_cast<double>(zb::WorldRenderer::drawList().size());
            painter.reset();
        }
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    GameConfig::restoreInitialValues();
    GameSave::restoreInitialValues();
    DataHolder::restoreInitialValues();
    Hero::restoreInitialValues();
    GameManager::numGame = 0;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
// The argument is the map: its scenery differs.
BENCHMARK(BM_BusyLevelFrameSoftware)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
