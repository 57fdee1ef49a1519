// What the data hub's start-up load costs: every record read from the store (or, on a first run,
// initialised and written), the four day resets and both heroes' stats.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "data/DataHolder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace {

std::filesystem::path freshDir() {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() / ("zb-bench-startup-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    return dir;
}

// A started hub on `dir` with its records created but not yet loaded: the cost measured is initPref.
struct Game {
    std::unique_ptr<zb::Engine> engine;
    DataHolder* hub = nullptr;
    explicit Game(const std::filesystem::path& dir) {
        zb::EngineOptions o;
        o.seed = 0x5eed;
        o.dataDir = dir;
        engine = std::make_unique<zb::Engine>(o);
        hub = &zb::GameObject::create("DataHolder")->addComponent<DataHolder>();  // runs one load
    }
};

void BM_InitPrefFirstRun(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const auto dir = freshDir();
        {
            zb::EngineOptions o;
            o.seed = 0x5eed;
            o.dataDir = dir;
            zb::Engine engine(o);
            state.ResumeTiming();
            // Creating the hub builds the records from content and loads them into an empty store.
            zb::GameObject::create("DataHolder")->addComponent<DataHolder>();
            state.PauseTiming();
        }
        std::filesystem::remove_all(dir);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InitPrefFirstRun)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_InitPrefFilledStore(benchmark::State& state) {
    const auto dir = freshDir();
    { Game first(dir); }  // a played save: every record stored
    Game game(dir);
    for (auto _ : state) game.hub->initPref();
    game.engine.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_InitPrefFilledStore)->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_HubCreationFilledStore(benchmark::State& state) {
    const auto dir = freshDir();
    { Game first(dir); }
    zb::EngineOptions o;
    o.seed = 0x5eed;
    o.dataDir = dir;
    zb::Engine engine(o);
    for (auto _ : state) {
        auto obj = zb::GameObject::create("DataHolder");
        obj->addComponent<DataHolder>();  // content files read, records created, initPref
        state.PauseTiming();
        zb::GameObject::destroy(obj.get());
        engine.step();
        DataHolder::restoreInitialValues();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HubCreationFilledStore)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
