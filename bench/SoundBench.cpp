// What the game's sounds cost: registering every recipe at start (all a start-up pays; nothing is
// rendered then), and rendering a clip the first time it plays, for a short effect and for each
// music loop.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SilentAudioBackend.h"
#include "ui/SoundBank.h"

namespace {

// Each iteration installs the silent backend again with the timer paused, so the time covers the
// registration and the clip count, not the installing.
void BM_RegisterAllSounds(benchmark::State& state) {
    std::size_t clips = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto& audio = zb::AudioBackend::installSilent();
        state.ResumeTiming();
        SoundBank::registerAll();
        clips = audio.clips().size();
    }
    state.counters["clips"] = static_cast<double>(clips);
}
BENCHMARK(BM_RegisterAllSounds)->Unit(benchmark::kMicrosecond);

// Backend set-up, registration and the lookup by name come before the loop, so only render() is
// timed. An unknown name reports an error and returns without entering the loop.
void BM_RenderClip(benchmark::State& state, const std::string& name) {
    zb::AudioBackend::installSilent();
    SoundBank::registerAll();
    const auto clip = zb::AudioBackend::current().clip(name);
    if (!clip) {
        state.SkipWithError("no such clip");
        return;
    }
    std::size_t samples = 0;
    for (auto _ : state) {
        auto rendered = clip->render();
        samples = rendered.size();
        // Nothing else reads the sample values, so this keeps the compiler from dropping the work
        // that makes them.
        benchmark::DoNotOptimize(rendered.data());
    }
    state.counters["clip_s"] = clip->duration();
    // Seconds of sound made per second of measured time, at 44100 samples a second. For example,
    // 88200 samples are 2 s; 100 iterations make 200 s, and if they took 0.5 s the rate is 400.
    state.counters["x_realtime"] = benchmark::Counter(static_cast<double>(samples) / 44100.0 * static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate);
}
// The second argument labels the case in the report; the string is the name looked up among the
// registered clips, so it must match one exactly.
BENCHMARK_CAPTURE(BM_RenderClip, PunchImpact, std::string("PunchImpact"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderClip, ResultVictory, std::string("ResultVictory"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderClip, MenuMusic, std::string("MenuMusic"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderClip, BattleMusic1, std::string("BattleMusic1"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderClip, BattleMusic3, std::string("BattleMusic3"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderClip, BossComing, std::string("BossComing"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderClip, DyingOutMusic, std::string("DyingOutMusic"))->Unit(benchmark::kMillisecond);

}  // namespace
