// What one save of a player-sized record costs on the frame (the store holds it until the frame
// ends), what the frame's end costs to commit it, against the usual desktop way of keeping
// preferences (all keys in memory, the whole file rewritten and flushed on every save).
// Both run on a temporary directory of the real disk: on a RAM file system a flush costs nothing
// and the comparison would mean nothing.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/DataModel.h"
#include "data/PlayerData.h"
#include "platform/core/Engine.h"
#include "platform/store/PrefStore.h"

namespace {

// The player's profile, at its first-run size.
PlayerData freshProfile(const std::string& str) {
    zb::EngineOptions fixed;
    fixed.seed = 0x5eed;
    zb::Engine scratch(fixed);  // its in-memory store takes the first-run save
    PlayerData p;
    p.str = str;
    p.initFirstTime();
    return p;
}

// A save holds about this many keys of this size; the rewriting store pays for all of them.
constexpr int kKeysInSave = 20;
constexpr int kStoreSaves = 20000;
constexpr int kRewriteSaves = 1000;

// The disk the benchmark writes to: the system's temporary folder unless that lives in RAM, then
// the folder of this executable (the build tree).
std::filesystem::path scratchDir(const char* tag) {
    auto base = std::filesystem::temp_directory_path();
    struct statfs fs {};
    if (statfs(base.c_str(), &fs) == 0 && fs.f_type == TMPFS_MAGIC) {
        base = std::filesystem::canonical("/proc/self/exe").parent_path();
    }
    std::random_device rd;
    auto dir = base / ("zb-bench-" + std::string(tag) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    return dir;
}

struct ScratchDir {
    std::filesystem::path path;
    explicit ScratchDir(const char* tag) : path(scratchDir(tag)) {}
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
};

// The other keys of a save: profiles of other names, so every key has a realistic size.
std::vector<PlayerData> neighbourRecords() {
    std::vector<PlayerData> out;
    for (int i = 0; i < kKeysInSave - 1; ++i) out.push_back(freshProfile("Other" + std::to_string(i)));
    return out;
}

struct Percentiles {
    double p50 = 0, p99 = 0, max = 0;
};

// Nearest-rank percentiles of the samples, in microseconds.
Percentiles percentiles(std::vector<double> samples) {
    Percentiles p;
    if (samples.empty()) return p;
    std::sort(samples.begin(), samples.end());
    auto rank = [&](double q) {
        auto i = static_cast<std::size_t>(std::ceil(q * static_cast<double>(samples.size())));
        return samples[std::min(samples.size(), std::max<std::size_t>(i, 1)) - 1];
    };
    p.p50 = rank(0.50);
    p.p99 = rank(0.99);
    p.max = samples.back();
    return p;
}

void report(benchmark::State& state, const Percentiles& p) {
    state.counters["p50_us"] = p.p50;
    state.counters["p99_us"] = p.p99;
    state.counters["max_us"] = p.max;
}

double microsSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
}

// The last store median, for the comparison the rewriting store reports.
double g_storeMedianUs = 0;

void BM_StoreSave(benchmark::State& state) {
    ScratchDir dir("store");
    Percentiles p;
    {
        zb::EngineOptions options;
        options.seed = 0x5eed;
        options.dataDir = dir.path;
        zb::Engine engine(options);
        for (auto& other : neighbourRecords()) other.save();
        // Play starts from a scene load, which checkpoints: the log starts empty.
        engine.checkpoint();

        PlayerData profile = freshProfile("Brakkon");
        std::vector<double> samples;
        samples.reserve(static_cast<std::size_t>(state.max_iterations));
        for (auto _ : state) {
            profile.gold += 1;
            const auto t0 = std::chrono::steady_clock::now();
            profile.save();
            samples.push_back(microsSince(t0));
        }
        if (engine.prefs().getString(profile.storageKey()) != profile.toJson()) {
            state.SkipWithError("the last save did not read back");
        }
        p = percentiles(std::move(samples));
    }
    g_storeMedianUs = p.p50;
    report(state, p);
}
BENCHMARK(BM_StoreSave)->Iterations(kStoreSaves)->Unit(benchmark::kMicrosecond);

// What the end of a frame costs when the frame saved: its saves (the argument: 1 for a kill, 8 records
// for a level end) and the one commit that writes them.
void BM_StoreFrameCommit(benchmark::State& state) {
    ScratchDir dir("frame");
    Percentiles p;
    long long commits = 0;
    {
        zb::EngineOptions options;
        options.seed = 0x5eed;
        options.dataDir = dir.path;
        zb::Engine engine(options);
        std::vector<PlayerData> records = neighbourRecords();
        records.resize(static_cast<std::size_t>(state.range(0)));
        for (auto& r : records) r.save();
        engine.checkpoint();

        const long long before = engine.prefs().commits();
        std::vector<double> samples;
        samples.reserve(static_cast<std::size_t>(state.max_iterations));
        for (auto _ : state) {
            for (auto& r : records) r.gold += 1;
            const auto t0 = std::chrono::steady_clock::now();
            for (auto& r : records) r.save();
            if (!engine.prefs().commit()) state.SkipWithError("a commit failed");
            samples.push_back(microsSince(t0));
        }
        commits = engine.prefs().commits() - before;
        p = percentiles(std::move(samples));
    }
    report(state, p);
    state.counters["commits_per_frame"] = static_cast<double>(commits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StoreFrameCommit)->Arg(1)->Arg(8)->Iterations(5000)->Unit(benchmark::kMicrosecond);

// Preferences the way desktop programs usually keep them: one JSON file, read whole at start,
// rewritten whole on every save to a side file that is flushed and renamed over the old one.
class RewritingStore {
public:
    explicit RewritingStore(std::filesystem::path file) : file_(std::move(file)), side_(file_.string() + ".tmp") {}

    void setString(const std::string& key, std::string value) {
        values_[key] = std::move(value);
        flush();
    }

private:
    void flush() {
        const std::string text = values_.dump();
        const int fd = ::open(side_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) throw std::runtime_error("cannot open " + side_.string());
        std::size_t done = 0;
        while (done < text.size()) {
            const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
            if (n < 0) {
                ::close(fd);
                throw std::runtime_error("cannot write " + side_.string());
            }
            done += static_cast<std::size_t>(n);
        }
        const bool synced = ::fsync(fd) == 0;
        ::close(fd);
        if (!synced || std::rename(side_.c_str(), file_.c_str()) != 0) {
            throw std::runtime_error("cannot replace " + file_.string());
        }
    }

    std::filesystem::path file_;
    std::filesystem::path side_;
    nlohmann::json values_ = nlohmann::json::object();
};

void BM_RewriteFileSave(benchmark::State& state) {
    ScratchDir dir("rewrite");
    RewritingStore store(dir.path / "prefs.json");
    for (auto& other : neighbourRecords()) store.setString(other.storageKey(), other.toJson());

    PlayerData profile = freshProfile("Brakkon");
    std::vector<double> samples;
    samples.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        profile.gold += 1;
        const auto t0 = std::chrono::steady_clock::now();
        store.setString(profile.storageKey(), profile.toJson());
        samples.push_back(microsSince(t0));
    }
    const Percentiles p = percentiles(std::move(samples));
    report(state, p);
    // How many times faster the real store's typical save is; only when both ran.
    if (g_storeMedianUs > 0) state.counters["store_speedup"] = p.p50 / g_storeMedianUs;
}
BENCHMARK(BM_RewriteFileSave)->Iterations(kRewriteSaves)->Unit(benchmark::kMicrosecond);

// The JSON form alone: the part of a save that is ours rather than the database's.
void BM_ProfileToJson(benchmark::State& state) {
    PlayerData profile = freshProfile("Brakkon");
    for (auto _ : state) {
        profile.gold += 1;
        std::string text = profile.toJson();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(profile.toJson().size());
}
BENCHMARK(BM_ProfileToJson)->Unit(benchmark::kMicrosecond);

}  // namespace
