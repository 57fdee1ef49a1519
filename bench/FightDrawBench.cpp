// The drawing of a level as it is played: the auto player fights story level 1-1 or the boss level
// 1-5 with a fresh hero, and every frame is drawn as the window draws it (the world, then the canvas)
// with SDL's software renderer into a 1280 x 720 surface. Unlike a still busy frame, poses change
// every frame here, so it shows what the world's picture cache really saves. The second argument 0
// paints the world from its shapes (the interface pictures stay cached), to compare.
// Counters: draw_ms_p50 and draw_ms_p99 of single frames, frames drawn, and the pose cache's hit share.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/art/SpriteArt.h"
#include "app/art/WorldArt.h"
#include "data/DataHolder.h"
#include "data/GameConfig.h"
#include "data/GameSave.h"
#include "hero/Hero.h"
#include "level/AutoPlayer.h"
#include "level/GameManager.h"
#include "level/GameResult.h"
#include "platform/audio/AudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/CanvasRenderer.h"
#include "platform/render/Painter.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/WorldRenderer.h"
#include "platform/services/AdService.h"
#include "scenes/GameScenes.h"

namespace {

using Clock = std::chrono::steady_clock;

// Two minutes of play at most: enough for 1-1 and for 1-5 to reach its boss.
constexpr int kFrameLimit = 60 * 120;

double percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
}

void BM_PlayedLevelDrawSoftware(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const bool cached = state.range(1) != 0;
    std::random_device rd;
    const auto dir = std::filesystem::temp_directory_path() / ("zb-bench-draw-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    if (cached) {
        unsetenv("ZB_POSE_CACHE");
    } else {
        setenv("ZB_POSE_CACHE", "0", 1);
    }
    for (auto _ : state) {
        zb::AudioBackend::installSilent();
        zb::AdService::installLocal();
        zb::EngineOptions o;
        o.dataDir = dir / std::to_string(state.iterations());
        o.seed = 5;
        zb::Engine engine(o);
        registerGameScenes(engine.scenes());
        zb::GameObject::create("DataHolder")->addComponent<DataHolder>();
        engine.step();
        registerWorldArt();
        registerSpriteArt();
        GameSave::setPrefsInt("theFirstGamePlay", 1);
        GameConfig::numModeGame = 0;
        DataHolder::selectedMap = 1;
        DataHolder::selectedlevel = level;
        engine.scenes().loadSceneAsync("GamePlay");
        GameManager* gm = nullptr;
        for (int i = 0; i < 60 && !gm; ++i) {
            engine.step();
            gm = engine.scenes().findObjectOfType<GameManager>();
        }
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (!gm || !renderer) {
            state.SkipWithError(gm ? "no software renderer" : "the level did not load");
        } else {
            gm->gameObject().addComponent<AutoPlayer>().gm = gm->ref<GameManager>();
            auto painter = std::make_unique<zb::Painter>(renderer);
            painter->setFrameSurface(surface);  // as the window's software renderer
            std::vector<double> ms;
            for (int f = 0; f < kFrameLimit; ++f) {
                const GameResult* result = GameResult::ins.get();
                if (result && result->popup && result->popup->activeInHierarchy() && result->can_click) break;
                engine.step();
                const auto t0 = Clock::now();
                SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
                SDL_RenderClear(renderer);
                zb::WorldRenderer::draw(*painter);
                zb::CanvasRenderer::draw(*painter);
                SDL_RenderFlush(renderer);
                painter->endFrame();
                ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            }
            const zb::SpriteCache& poses = painter->poses();
            const double seen = static_cast<double>(poses.hits() + poses.misses());
            state.counters["draw_ms_p50"] = percentile(ms, 0.5);
            state.counters["draw_ms_p99"] = percentile(ms, 0.99);
            state.counters["frames"] = static_cast<double>(ms.size());
            state.counters["pose_hit_share"] = seen > 0.0 ? static_cast<double>(poses.hits()) / seen : 0.0;
            state.counters["poses_kept"] = static_cast<double>(poses.size());
            painter.reset();
        }
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    unsetenv("ZB_POSE_CACHE");
    GameConfig::restoreInitialValues();
    GameSave::restoreInitialValues();
    DataHolder::restoreInitialValues();
    Hero::restoreInitialValues();
    GameManager::numGame = 0;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
// {level of map 1, pose cache on}
BENCHMARK(BM_PlayedLevelDrawSoftware)->Args({1, 1})->Args({1, 0})->Args({5, 1})->Args({5, 0})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
