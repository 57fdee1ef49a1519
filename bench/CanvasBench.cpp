// The drawing cost of the main menu's canvas with SDL's software renderer: the home screen as a player
// first sees it after naming the hero (backdrop, hero figure, card, wallet, both button columns with
// their badges), and the same with the inventory screen open over it. No display is needed; only the
// canvas is timed, the engine is not stepped while it is.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/art/SpriteArt.h"
#include "data/DataHolder.h"
#include "data/GameConfig.h"
#include "data/GameSave.h"
#include "level/SelectHero.h"
#include "platform/audio/AudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/ArtRegistry.h"
#include "platform/render/CanvasRenderer.h"
#include "platform/render/Painter.h"
#include "platform/render/SpriteCache.h"
#include "platform/services/AdService.h"
#include "platform/ui/Button.h"
#include "scenes/GameScenes.h"

namespace {

std::filesystem::path freshDir() {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() / ("zb-bench-canvas-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    return dir;
}

zb::GameObject* find(zb::Engine& engine, const std::string& name) {
    for (auto& o : engine.scenes().allObjects()) {
        if (o->name == name && o->activeInHierarchy()) return o.get();
    }
    return nullptr;
}

// The argument: 0 the home screen, 1 the inventory open over it, 2 the inventory with every picture
// painted from its shapes (the picture cache off), to see what the cache saves.
void BM_MainMenuCanvasSoftware(benchmark::State& state) {
    const auto dir = freshDir();
    {
        zb::AudioBackend::installSilent();
        zb::AdService::installLocal();
        zb::EngineOptions o;
        o.dataDir = dir;
        o.seed = 7;
        zb::Engine engine(o);
        registerGameScenes(engine.scenes());
        registerSpriteArt();
        engine.scenes().loadScene("SelectCharacter");
        engine.step();
        if (auto* select = engine.scenes().findObjectOfType<SelectHero>()) {
            select->selectLevel(0);
            select->play();
        }
        for (int i = 0; i < 600 && engine.scenes().activeScene().name() != "MainMenu"; ++i) engine.step();
        const auto press = [&](const char* name) {
            zb::GameObject* obj = find(engine, name);
            auto* b = obj ? obj->getComponent<zb::Button>() : nullptr;
            return b && b->click();
        };
        bool ready = engine.scenes().activeScene().name() == "MainMenu" && press("BtnOk");
        if (ready && state.range(0) >= 1) ready = press("BtnInventory");
        for (int i = 0; i < 60; ++i) engine.step();
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (!ready || !renderer) {
            state.SkipWithError(ready ? "no software renderer" : "the menu did not come up");
        } else {
            zb::SpriteCache::setEnabled(state.range(0) != 2);
            auto painter = std::make_unique<zb::Painter>(renderer);
            painter->setFrameSurface(surface);  // as the window's software renderer
            for (auto _ : state) {
                SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
                SDL_RenderClear(renderer);
                zb::CanvasRenderer::draw(*painter);
                SDL_RenderFlush(renderer);
                painter->endFrame();
            }
            painter.reset();
            zb::SpriteCache::setEnabled(true);
        }
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    zb::ArtRegistry::clear();
    zb::CanvasRenderer::clearWidgetAnimations();
    GameConfig::restoreInitialValues();
    GameSave::restoreInitialValues();
    DataHolder::restoreInitialValues();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_MainMenuCanvasSoftware)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
