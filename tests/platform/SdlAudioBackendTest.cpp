#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <thread>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/render/SdlAudioBackend.h"

using namespace zb;

namespace {

// The left channel of the next `frames` frames; the right one must match it, as every clip is mono.
std::vector<float> mixed(SdlAudioBackend& backend, int frames) {
    std::vector<float> stereo(static_cast<std::size_t>(frames) * 2, 7.0f);  // garbage the mix must overwrite
    backend.mix(stereo.data(), frames);
    std::vector<float> left;
    for (std::size_t i = 0; i < stereo.size(); i += 2) {
        EXPECT_EQ(stereo[i], stereo[i + 1]) << "frame " << i / 2;
        left.push_back(stereo[i]);
    }
    return left;
}

void expectSamples(const std::vector<float>& got, const std::vector<float>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-6f) << "frame " << i;
}

std::shared_ptr<const AudioClip> clipOf(std::vector<float> samples, int rate = AudioClip::kDefaultRate) {
    return AudioClip::fromSamples("Clip", std::move(samples), rate);
}

}  // namespace

TEST(SdlAudioBackendTest, OpensOnTheDummyDriverAndIgnoresPlayAfterClosing) {
    // No sound card here: SDL's dummy driver runs the callback against nothing.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    auto opened = SdlAudioBackend::open(error);
    ASSERT_NE(opened, nullptr) << error;
    auto* backend = dynamic_cast<SdlAudioBackend*>(opened.get());
    ASSERT_NE(backend, nullptr);
    EXPECT_GT(backend->sampleRate(), 0);

    auto hum = AudioClip::synth("Hum", {{AudioClip::Wave::Sine, 220, 220, 0.0f, 0.5f, 0.5f}});
    backend->play(hum, 1.0f, true);
    EXPECT_EQ(backend->voiceCount(), 1u);

    backend->close();
    EXPECT_TRUE(backend->isClosed());
    EXPECT_EQ(backend->voiceCount(), 0u);
    const auto late = backend->play(hum, 1.0f, true);
    EXPECT_NE(late, 0u);  // an id as ever, so the source keeps its clock
    backend->setVolume(late, 0.5f);
    EXPECT_EQ(backend->voiceCount(), 0u);
    expectSamples(mixed(*backend, 4), {0, 0, 0, 0});
    backend->stop(late);
}

TEST(SdlAudioBackendTest, FailsSoftlyWithTheReasonWhenNoDriverWorks) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::string error;
    EXPECT_EQ(SdlAudioBackend::open(error), nullptr);
    EXPECT_NE(error.find("no-such-driver"), std::string::npos) << error;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

TEST(SdlAudioBackendTest, VoicesAddWithTheirVolumesAndTheMaster) {
    SdlAudioBackend backend;
    auto flat = clipOf({0.25f, 0.25f, 0.25f, 0.25f});
    auto ramp = clipOf({0.1f, 0.2f, 0.3f, 0.4f});
    const auto a = backend.play(flat, 1.0f, true);
    backend.play(ramp, 0.5f, true);
    expectSamples(mixed(backend, 4), {0.30f, 0.35f, 0.40f, 0.45f});

    backend.setVolume(a, 2.0f);  // a one-shot's scale may take a voice past 1
    expectSamples(mixed(backend, 4), {0.55f, 0.60f, 0.65f, 0.70f});

    backend.setMasterVolume(0.5f);
    expectSamples(mixed(backend, 4), {0.275f, 0.30f, 0.325f, 0.35f});
}

TEST(SdlAudioBackendTest, LoopWrapsAcrossBuffersAndAOneShotEnds) {
    SdlAudioBackend backend;
    backend.play(clipOf({0.1f, 0.2f, 0.3f}), 1.0f, true);
    backend.play(clipOf({0.5f, 0.5f}), 1.0f, false);
    expectSamples(mixed(backend, 2), {0.6f, 0.7f});
    expectSamples(mixed(backend, 5), {0.3f, 0.1f, 0.2f, 0.3f, 0.1f});
    EXPECT_EQ(backend.voiceCount(), 1u);
    // The finished one-shot is dropped on the next start; the loop goes on where it was.
    backend.play(clipOf({0.0f}), 1.0f, false);
    expectSamples(mixed(backend, 2), {0.2f, 0.3f});
}

TEST(SdlAudioBackendTest, StopSilencesOnlyThatVoiceAfterAShortFade) {
    SdlAudioBackend backend;
    const auto hum = backend.play(clipOf({0.4f}), 1.0f, true);
    backend.play(clipOf({0.1f}), 1.0f, true);
    backend.stop(hum);
    backend.stop(hum);     // twice: the fade does not start over
    backend.stop(123456);  // never started
    // The stopped voice falls away steadily from below its level, within a few milliseconds.
    const auto fade = mixed(backend, 441);
    EXPECT_LT(fade.front(), 0.5f);
    EXPECT_GT(fade.front(), 0.45f);
    for (std::size_t i = 1; i < fade.size(); ++i) EXPECT_LE(fade[i], fade[i - 1] + 1e-6f) << i;
    expectSamples(std::vector<float>(fade.end() - 3, fade.end()), {0.1f, 0.1f, 0.1f});
    EXPECT_EQ(backend.voiceCount(), 1u);
    expectSamples(mixed(backend, 3), {0.1f, 0.1f, 0.1f});
}

TEST(SdlAudioBackendTest, MixStaysWithinOneWhateverTheVolumes) {
    struct Case {
        float sample;
        float volume;
        int voices;
        float expected;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Case> cases = {
        {0.9f, 1.0f, 3, 1.0f},   {-0.9f, 1.0f, 3, -1.0f}, {0.5f, 100.0f, 1, 1.0f},
        {0.5f, nan, 2, 0.0f},    {0.5f, inf, 1, 0.0f},    {0.5f, -2.0f, 1, 0.0f},
        {nan, 1.0f, 1, 0.0f},    {inf, 1.0f, 1, 1.0f},    {-inf, 1.0f, 1, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sample " << c.sample << " volume " << c.volume << " x" << c.voices);
        SdlAudioBackend backend;
        for (int i = 0; i < c.voices; ++i) backend.play(clipOf({c.sample, c.sample}), c.volume, false);
        expectSamples(mixed(backend, 3), {c.expected, c.expected, 0.0f});
    }
}

TEST(SdlAudioBackendTest, ClipAtAnotherRateKeepsItsDuration) {
    struct Case {
        int clipRate;
        int deviceRate;
        int clipSamples;
        int frames;
    };
    for (const Case& c : std::vector<Case>{{22050, 44100, 100, 200}, {48000, 44100, 480, 441}, {44100, 48000, 441, 480}}) {
        SCOPED_TRACE(testing::Message() << c.clipRate << " Hz on " << c.deviceRate << " Hz");
        SdlAudioBackend backend(c.deviceRate);
        backend.play(clipOf(std::vector<float>(static_cast<std::size_t>(c.clipSamples), 0.5f), c.clipRate), 1.0f, false);
        const auto out = mixed(backend, c.frames + 2);
        EXPECT_NEAR(out[0], 0.5f, 1e-6f);
        EXPECT_NEAR(out[static_cast<std::size_t>(c.frames) - 1], 0.5f, 1e-6f);
        EXPECT_EQ(out[static_cast<std::size_t>(c.frames)], 0.0f);
    }
}

TEST(SdlAudioBackendTest, APreparedClipStartsWithoutWaitingAndPlaysTheSameSamples) {
    // A loop long enough that its render is real work, at another rate so the resampling is in it;
    // a saw starts away from zero, so its first frame shows when it began.
    auto music = AudioClip::synthLoop("Loop", {{AudioClip::Wave::Saw, 110, 110, 0.0f, 4.0f, 0.4f, 0.0f, 0.0f}}, 4.0, 22050);
    SdlAudioBackend lazy(44100), ahead(44100);
    ahead.prepare(music);
    ahead.prepare(music);  // twice: still one render
    ahead.prepare(nullptr);
    lazy.play(music, 1.0f, true);
    ahead.play(music, 1.0f, true);
    constexpr int kChunk = 256;
    // Until its render is done the prepared voice is silent; then it starts from its beginning.
    std::vector<float> first;
    for (int tries = 0; tries < 20000; ++tries) {
        first = mixed(ahead, kChunk);
        if (first[0] != 0.0f) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_NE(first[0], 0.0f) << "the prepared clip never started";
    EXPECT_EQ(first, mixed(lazy, kChunk));
    EXPECT_EQ(mixed(ahead, 44100 * 4), mixed(lazy, 44100 * 4));
    // Played again once done, it starts at once from the same samples.
    SdlAudioBackend::VoiceId again = ahead.play(music, 1.0f, false);
    EXPECT_NE(again, 0u);
    EXPECT_EQ(ahead.voiceCount(), 2u);
    // A back end destroyed with a preparation it never took waits for it instead of leaving it running.
    {
        SdlAudioBackend unused(44100);
        unused.prepare(music);
        unused.play(music, 1.0f, true);
        std::vector<float> out(2 * kChunk);
        unused.mix(out.data(), kChunk);
    }
}
