#include "platform/core/Engine.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <stdexcept>

#include "platform/core/Content.h"
#include "platform/device/DeviceClock.h"
#include "platform/net/HttpClient.h"
#include "platform/store/PrefStore.h"

namespace zb {

namespace {
Engine* g_current = nullptr;

// A stable identifier for this installation, kept beside the save.
// 63 bits: every seed fits the command line's --seed and a replay file's number.
std::uint64_t deviceSeed() {
    std::random_device rd;
    const std::uint64_t high = rd();
    return ((high << 32) ^ rd()) & 0x7fffffffffffffffULL;
}

std::string loadDeviceId(const std::filesystem::path& dataDir) {
    if (dataDir.empty()) return "headless-device";
    const auto file = dataDir / "device_id";
    std::string id;
    if (std::ifstream in(file); in) std::getline(in, id);
    if (!id.empty()) return id;
    std::random_device rd;
    static const char* hex = "0123456789abcdef";
    for (int i = 0; i < 32; ++i) id += hex[rd() & 15];
    std::ofstream(file) << id << '\n';
    return id;
}
}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)), previous_(g_current) {
    g_current = this;
    const bool drawn = !options_.seed;
    if (drawn) options_.seed = deviceSeed();
    random_.setSeed(*options_.seed);
    if (!options_.dataDir.empty()) {
        std::filesystem::create_directories(options_.dataDir);
        log_ = std::make_unique<Log>(options_.dataDir / "zorvik.log");
    } else {
        log_ = std::make_unique<Log>();
    }
    log_->setEcho(options_.echoLog);
    if (drawn) log_->write(false, "seed: " + std::to_string(*options_.seed));
    clock_ = std::make_unique<DeviceClock>();
    clock_->deviceId = loadDeviceId(options_.dataDir);
    content_ = std::make_unique<Content>(options_.contentDir.empty() ? std::filesystem::path(ZB_CONTENT_DIR)
                                                                     : options_.contentDir);
    const auto prefsFile = options_.dataDir.empty() ? std::filesystem::path(":memory:")
                                                    : options_.dataDir / "prefs.sqlite3";
    prefs_ = std::make_unique<PrefStore>(prefsFile);
    http_ = std::make_unique<HttpClient>();
    // A scene load is a pause in play: the right moment to empty the store's log (a checkpoint
    // commits what is held first).
    scenes_.sceneLoaded.subscribe([this](const std::string&) { checkpoint(); });
}

Engine::~Engine() {
    // A player who quits right after a win must not lose the score upload still on its way: it gets
    // a short, bounded wait while the scenes (and the routines awaiting the replies) still exist.
    const long waitMs = http_->options().exitWaitMs;
    if (const std::size_t left = http_->finishInFlight(waitMs)) {
        Log::error("exit: " + std::to_string(left) + " request(s) still unanswered after " + std::to_string(waitMs) +
                  " ms, dropped");
    }
    scenes_.unloadAll();
    systems_.clear();
    routines_.clear();
    http_->cancelAll();
    if (prefs_) prefs_->checkpoint();
    g_current = previous_;
}

Engine& Engine::current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

bool Engine::exists() { return g_current != nullptr; }

void Engine::step() {
    time_.advance(Time::kFixedStep);
    scenes_.advanceLoads();
    input_.newFrame();
    http_->poll();
    runPhase(FramePhase::Input);
    scenes_.updateAll();
    runPhase(FramePhase::Update);
    routines_.tick();
    runPhase(FramePhase::Routines);
    runPhase(FramePhase::Tweens);
    runPhase(FramePhase::Animation);
    runPhase(FramePhase::Triggers);
    scenes_.lateUpdateAll();
    runPhase(FramePhase::LateUpdate);
    scenes_.endFrame();
    // The frame's saves go to disk together; a failed write stays held and is tried again next frame.
    prefs_->commit();
}

void Engine::runFrames(int frames) {
    for (int i = 0; i < frames; ++i) step();
}

bool Engine::runUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        step();
    }
    return done();
}

Engine::PhaseId Engine::addPhaseHook(FramePhase phase, std::function<void()> fn) {
    hooks_.push_back({++nextHook_, phase, std::move(fn)});
    return nextHook_;
}

void Engine::removePhaseHook(PhaseId id) {
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [id](auto& h) { return h.id == id; }), hooks_.end());
}

void Engine::runPhase(FramePhase phase) {
    auto copy = hooks_;
    for (auto& h : copy) {
        if (h.phase == phase) h.fn();
    }
}

void Engine::checkpoint() {
    if (prefs_) prefs_->checkpoint();
}

}  // namespace zb
