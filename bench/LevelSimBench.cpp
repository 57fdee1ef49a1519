// A whole story level played headless by the auto player, from the level scene's first frame to
// the result screen, against the clock: how many times faster than real time the simulation runs.
// Each run starts a game on a fresh data directory (past the first-play fight), loads "GamePlay"
// for "1-1" as the menus do and lets the auto player play it; only the level's frames are timed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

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
#include "platform/core/Time.h"
#include "platform/services/AdService.h"
#include "scenes/GameScenes.h"

namespace {

using Clock = std::chrono::steady_clock;

// No level lasts an hour of game time.
constexpr long long kFrameLimit = 60LL * 60 * 60;

// The random suffix keeps runs in separate directories under the system's temporary one, so saved
// data from one run is not picked up by the next.
std::filesystem::path freshDir() {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() / ("zb-bench-level-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    return dir;
}

// These values are static and outlive the engine, so without this the next run would begin with
// the level choice and progress the last one left. playLevel calls it after the engine's scope has
// closed.
void resetProcessValues() {
    GameConfig::restoreInitialValues();
    GameSave::restoreInitialValues();
    DataHolder::restoreInitialValues();
    Hero::restoreInitialValues();
    GameManager::numGame = 0;
}

// If no GameManager appears, the defaults stay: zero times, zero frames and no win.
struct LevelRun {
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    long long frames = 0;
    bool won = false;
};

LevelRun playLevel(std::uint64_t seed) {
    const auto dir = freshDir();
    LevelRun run;
    {
        zb::AudioBackend::installSilent();
        zb::AdService::installLocal();
        zb::EngineOptions o;
        o.dataDir = dir;
        o.seed = seed;
        zb::Engine engine(o);
        registerGameScenes(engine.scenes());
        zb::GameObject::create("DataHolder")->addComponent<DataHolder>();
        // The new DataHolder gets one frame before the preferences and the level choice are set,
        // and these must be in place before the scene loads.
        engine.step();
        GameSave::setPrefsInt("theFirstGamePlay", 1);
        GameConfig::numModeGame = 0;
        DataHolder::selectedMap = 1;
        DataHolder::selectedlevel = 1;
        auto load = engine.scenes().loadSceneAsync("GamePlay");
        GameManager* gm = nullptr;
        // The load is asynchronous, so frames are stepped until the scene's GameManager can be
        // found, 60 at most. They fall before the clock starts.
        for (int i = 0; i < 60 && !gm; ++i) {
            engine.step();
            gm = engine.scenes().findObjectOfType<GameManager>();
        }
        if (gm) {
            gm->gameObject().addComponent<AutoPlayer>().gm = gm->ref<GameManager>();
            const double start = zb::Time::time();
            const auto wallStart = Clock::now();
            // The finish is tested before each step, and a break skips the increment, so frames
            // equals the steps made. The limit is 60 * 60 * 60 = 216000 frames, which ends a run
            // that never reaches its result.
            for (; run.frames < kFrameLimit; ++run.frames) {
                const GameResult* result = GameResult::ins.get();
                if (result && result->popup && result->popup->activeInHierarchy() && result->can_click) break;
                engine.step();
            }
            run.wallSeconds = std::chrono::duration<double>(Clock::now() - wallStart).count();
            run.gameSeconds = zb::Time::time() - start;
            // Looked up again because the loop's pointer was local to it. A run stopped by the
            // frame limit with no winning group shown counts as not won.
            const GameResult* result = GameResult::ins.get();
            run.won = result && result->groupWin && result->groupWin->activeSelf();
        }
    }
    resetProcessValues();
    std::error_code ec;
    // With the error_code overload a failed removal does not throw, so leftover files cannot end
    // the benchmark.
    std::filesystem::remove_all(dir, ec);
    return run;
}

void BM_StoryLevelSimulation(benchmark::State& state) {
    double game = 0.0;
    double wall = 0.0;
    long long frames = 0;
    int wins = 0;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        // Eight iterations play seeds 1 to 8, so repeated measurements cover the same set of
        // fights.
        const LevelRun run = playLevel(seed++);
        // Manual time leaves out engine set-up, scene loading and clean-up, which also happen
        // inside the iteration.
        state.SetIterationTime(run.wallSeconds);
        game += run.gameSeconds;
        wall += run.wallSeconds;
        frames += run.frames;
        wins += run.won ? 1 : 0;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["game_s"] = game / n;
    state.counters["wall_ms"] = wall * 1000.0 / n;
    // A ratio of the totals, so long runs weigh more: 60 game seconds in 0.5 s and 60 in 1.5 s
    // give 120 / 2 = 60, not the 80 that averaging 120 and 40 would give.
    state.counters["x_realtime"] = wall > 0.0 ? game / wall : 0.0;
    state.counters["us_per_frame"] = frames > 0 ? wall * 1e6 / static_cast<double>(frames) : 0.0;
    // A total over the runs, unlike game_s and wall_ms, which are means per run.
    state.counters["wins"] = wins;
}
BENCHMARK(BM_StoryLevelSimulation)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

}  // namespace
