#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

namespace zb {

class PrefStore;
class HttpClient;
class DeviceClock;
class Content;

struct EngineOptions {
    std::filesystem::path dataDir;     // holds prefs.sqlite3 and zorvik.log; empty: no store, no log file
    std::filesystem::path contentDir;  // authored data; empty: the build's content folder
    std::string serverUrl;             // web service base address; empty: offline
    // Unset: drawn from the device's entropy and written to the log, so two installs play (and name
    // their guests) differently and a run can still be told to happen again. Tests and benchmarks
    // set one.
    std::optional<std::uint64_t> seed;
    bool echoLog = false;
};

// Steps of one frame, in the order they run.
enum class FramePhase { Input, Update, Routines, Tweens, Animation, Triggers, LateUpdate, Draw, Count };

// The engine: owns the clock, the random source, the scenes, the routines, input, the log, the store,
// the web client and the device clock. There is one running engine at a time.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool exists();

    // The options as the engine runs them: `seed` is always set here.
    const EngineOptions& options() const { return options_; }
    Time& time() { return time_; }
    Random& random() { return random_; }
    RoutineScheduler& routines() { return routines_; }
    SceneManager& scenes() { return scenes_; }
    Input& input() { return input_; }
    Log& log() { return *log_; }
    PrefStore& prefs() { return *prefs_; }
    HttpClient& http() { return *http_; }
    DeviceClock& clock() { return *clock_; }
    Content& content() { return *content_; }

    // One fixed simulation step of 1/60 s; the saves made during it are committed at its end.
    void step();
    void runFrames(int frames);
    // Steps until the predicate holds or the frame budget is used; true when it held.
    bool runUntil(const std::function<bool()>& done, int maxFrames);

    // Systems (tweens, animation, physics, drawing) hook into their phase of the frame.
    using PhaseId = std::uint64_t;
    PhaseId addPhaseHook(FramePhase phase, std::function<void()> fn);
    void removePhaseHook(PhaseId id);

    // Commits the held saves and flushes the store's log into the database file (scene loads and exit).
    void checkpoint();

    // A per-engine system (animation, tweens, physics ...), made on first use; it may hook into the
    // frame phases from its constructor and lives until the engine goes.
    template <class T>
    T& system() {
        auto it = systems_.find(std::type_index(typeid(T)));
        if (it == systems_.end()) {
            it = systems_.emplace(std::type_index(typeid(T)), std::make_shared<T>(*this)).first;
        }
        return *static_cast<T*>(it->second.get());
    }

private:
    void runPhase(FramePhase phase);

    EngineOptions options_;
    Engine* previous_ = nullptr;
    Time time_;
    Random random_;
    std::unique_ptr<Log> log_;
    std::unique_ptr<DeviceClock> clock_;
    std::unique_ptr<Content> content_;
    std::unique_ptr<PrefStore> prefs_;
    std::unique_ptr<HttpClient> http_;
    RoutineScheduler routines_{time_};
    Input input_;
    SceneManager scenes_;
    struct Hook {
        PhaseId id;
        FramePhase phase;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks_;
    PhaseId nextHook_ = 0;
    std::unordered_map<std::type_index, std::shared_ptr<void>> systems_;
};

}  // namespace zb
