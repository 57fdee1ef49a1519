// What a crowded fight costs a frame: the hero against seven enemies of several kinds, all of them
// walking up, attacking on their timers and taking the hero's combo, for as long as the run lasts
// (nobody can die: every HP is raised far out of reach).
//
// BM_FightActorUpdate is the actors' own per-frame logic: update() called on the hero and each enemy
// directly, timed, in place of the engine's update pass calling it, so every actor still updates once
// a frame with that frame's time step and the fight runs as it would. BM_FightFrame is a whole frame of that
// fight: every component's update, the routines, tweens, animation events, trigger contacts and late updates.
// Both report ns_per_actor; the frame also splits its time by phase.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "data/DataHolder.h"
#include "data/GameConfig.h"
#include "data/GameSave.h"
#include "enemies/Enemies.h"
#include "hero/Hero.h"
#include "level/GameManager.h"
#include "platform/audio/AudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "scenes/FightArena.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kUnreachableHp = 1 << 29;
// The hero turns round this often, so the enemies on both sides get hit.
constexpr int kTurnFrames = 90;
// Frames before timing: the enemies have come in, the first attacks and hits have happened, and
// every engine system the fight uses exists.
constexpr int kWarmUpFrames = 240;

struct Spawn {
    const char* code;
    int level;
    float x;
};
// Both sides of the hero (at 4), near and far, so some fight while others still walk.
constexpr std::array<Spawn, 6> kMoreEnemies{{
    {"Skulk", 2, 1.0f},
    {"Ratchet", 3, 13.0f},
    {"Cleaver", 1, -3.0f},
    {"Hulkin", 4, 16.0f},
    {"Stinger", 2, 7.5f},
    {"Rustguard", 5, 20.0f},
}};

std::filesystem::path freshDir() {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() / ("zb-bench-fight-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    return dir;
}

// A started game on a fresh data directory with the arena built and the crowd in play.
class Fight {
public:
    Fight() : dir_(freshDir()) {
        zb::AudioBackend::installSilent();
        zb::EngineOptions o;
        o.seed = 0x5eed;
        o.dataDir = dir_;
        engine_ = std::make_unique<zb::Engine>(o);
        zb::GameObject::create("DataHolder")->addComponent<DataHolder>();
        engine_->step();  // the hub's start step
        engine_->random().setSeed(1234);
        // Past the first-play fight, so the hero has its real values.
        GameSave::setPrefsInt("theFirstGamePlay", 1);
        arena_ = FightArenaBuilder::build();
        for (const Spawn& s : kMoreEnemies)
            FightArenaBuilder::spawnEnemy(*arena_.gameManager, s.code, s.level, s.x);
        engine_->step();
        hero_ = arena_.hero.get();
        hero_->HP = hero_->HpBefore = kUnreachableHp;
        for (const auto& ref : arena_.gameManager->enemiesPlaying) {
            Enemies* e = ref.get();
            e->HP = e->HP_before = kUnreachableHp;
            enemies_.push_back(e);
        }
        for (int i = 0; i < kWarmUpFrames; ++i) step();
    }
    ~Fight() {
        engine_.reset();
        // What the fight left in the process-wide values, for the next case (single instances need
        // nothing: their handles read empty once the engine is gone).
        GameConfig::restoreInitialValues();
        GameSave::restoreInitialValues();
        DataHolder::restoreInitialValues();
        Hero::restoreInitialValues();
        GameManager::numGame = 0;
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    Fight(const Fight&) = delete;
    Fight& operator=(const Fight&) = delete;

    // One frame with the player's hand on it: the attack held throughout, a turn now and then.
    void step() {
        play();
        engine_->step();
    }
    // The player's input for the coming frame.
    void play() {
        GameManager& gm = *arena_.gameManager;
        if (frame_ % kTurnFrames == 0) {
            gm.attackUp();
            if ((frame_ / kTurnFrames) % 2 == 0) {
                gm.moveLeft();
            } else {
                gm.moveRight();
            }
        } else if (frame_ % kTurnFrames == 1) {
            gm.idle();
            gm.attackDown();
        }
        ++frame_;
    }
    // The actors' own frame, as the engine's update phase runs it.
    void updateActors() {
        hero_->update();
        for (Enemies* e : enemies_) e->update();
    }
    // Disabled, the actors are passed over by the engine's update pass.
    void setActorsEnabled(bool enabled) {
        hero_->setEnabled(enabled);
        for (Enemies* e : enemies_) e->setEnabled(enabled);
    }
    int actors() const { return 1 + static_cast<int>(enemies_.size()); }
    zb::Engine& engine() { return *engine_; }

    // Damage dealt so far each way: the fight went on while it was timed.
    long long heroDamageTaken() const { return kUnreachableHp - hero_->HP; }
    long long enemyDamageTaken() const {
        long long sum = 0;
        for (const Enemies* e : enemies_) sum += kUnreachableHp - e->HP;
        return sum;
    }

private:
    std::filesystem::path dir_;
    std::unique_ptr<zb::Engine> engine_;
    FightArena arena_;
    Hero* hero_ = nullptr;
    std::vector<Enemies*> enemies_;
    long long frame_ = 0;
};

// The timed total split over the frames and the actors.
void reportPerActor(benchmark::State& state, const Fight& fight, Clock::duration timed) {
    const double frames = static_cast<double>(state.iterations());
    state.counters["actors"] = fight.actors();
    state.counters["ns_per_actor"] =
        std::chrono::duration<double, std::nano>(timed).count() / (frames * fight.actors());
}

void reportFight(benchmark::State& state, const Fight& fight, long long heroBefore, long long enemiesBefore) {
    state.counters["hero_dmg_taken"] = static_cast<double>(fight.heroDamageTaken() - heroBefore);
    state.counters["enemy_dmg_taken"] = static_cast<double>(fight.enemyDamageTaken() - enemiesBefore);
}

// Makes the actors' updates itself, timed, just before the engine's update pass, and keeps the pass
// from making them again.
class TimedActorUpdates {
public:
    explicit TimedActorUpdates(Fight& fight) : fight_(fight) {
        zb::Engine& engine = fight.engine();
        before_ = engine.addPhaseHook(zb::FramePhase::Input, [this] {
            const auto start = Clock::now();
            fight_.updateActors();
            last_ = Clock::now() - start;
            fight_.setActorsEnabled(false);
        });
        after_ = engine.addPhaseHook(zb::FramePhase::Update, [this] { fight_.setActorsEnabled(true); });
    }
    ~TimedActorUpdates() {
        fight_.engine().removePhaseHook(before_);
        fight_.engine().removePhaseHook(after_);
    }
    TimedActorUpdates(const TimedActorUpdates&) = delete;
    TimedActorUpdates& operator=(const TimedActorUpdates&) = delete;

    // The last frame's updates.
    Clock::duration last() const { return last_; }

private:
    Fight& fight_;
    zb::Engine::PhaseId before_ = 0, after_ = 0;
    Clock::duration last_{};
};

void BM_FightActorUpdate(benchmark::State& state) {
    Fight fight;
    const long long heroBefore = fight.heroDamageTaken(), enemiesBefore = fight.enemyDamageTaken();
    TimedActorUpdates updates(fight);
    Clock::duration timed{};
    for (auto _ : state) {
        fight.step();
        timed += updates.last();
        state.SetIterationTime(std::chrono::duration<double>(updates.last()).count());
    }
    reportPerActor(state, fight, timed);
    reportFight(state, fight, heroBefore, enemiesBefore);
}
BENCHMARK(BM_FightActorUpdate)->UseManualTime()->Unit(benchmark::kNanosecond)->Iterations(20000);

// Marks the end of each frame phase from a hook of the next one, so the frame's time splits by phase.
// Registered once the fight has warmed up, after every system's own hooks, so each mark falls at the
// end of its phase.
class PhaseClock {
public:
    static constexpr std::array<const char*, 6> kNames{"us_update", "us_routines", "us_tweens",
                                                       "us_anim",   "us_triggers", "us_late"};
    explicit PhaseClock(zb::Engine& engine) : engine_(engine) {
        using zb::FramePhase;
        const FramePhase ends[] = {FramePhase::Input,     FramePhase::Update,    FramePhase::Routines,
                                   FramePhase::Tweens,    FramePhase::Animation, FramePhase::Triggers,
                                   FramePhase::LateUpdate};
        for (std::size_t i = 0; i < std::size(ends); ++i) {
            ids_.push_back(engine.addPhaseHook(ends[i], [this, i] {
                const auto now = Clock::now();
                if (i > 0) spent_[i - 1] += now - last_;
                last_ = now;
            }));
        }
    }
    ~PhaseClock() {
        for (auto id : ids_) engine_.removePhaseHook(id);
    }
    PhaseClock(const PhaseClock&) = delete;
    PhaseClock& operator=(const PhaseClock&) = delete;

    void report(benchmark::State& state) const {
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            state.counters[kNames[i]] =
                benchmark::Counter(std::chrono::duration<double, std::micro>(spent_[i]).count(),
                                   benchmark::Counter::kAvgIterations);
        }
    }

private:
    zb::Engine& engine_;
    std::vector<zb::Engine::PhaseId> ids_;
    Clock::time_point last_{};
    std::array<Clock::duration, kNames.size()> spent_{};
};

void BM_FightFrame(benchmark::State& state) {
    Fight fight;
    const long long heroBefore = fight.heroDamageTaken(), enemiesBefore = fight.enemyDamageTaken();
    PhaseClock phases(fight.engine());
    Clock::duration timed{};
    for (auto _ : state) {
        fight.play();
        const auto start = Clock::now();
        fight.engine().step();
        const auto spent = Clock::now() - start;
        timed += spent;
        state.SetIterationTime(std::chrono::duration<double>(spent).count());
    }
    reportPerActor(state, fight, timed);
    phases.report(state);
    reportFight(state, fight, heroBefore, enemiesBefore);
}
BENCHMARK(BM_FightFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20000);

}  // namespace
