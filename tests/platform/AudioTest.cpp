#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/TestEngine.h"

using namespace zb;

namespace {

class AudioTest : public zbtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        audio = &AudioBackend::installSilent();
        half = AudioClip::fromSamples("Half", std::vector<float>(22050, 0.0f), 44100);
        audio->registerClip(half);
        source = &GameObject::create("Speaker")->addComponent<AudioSource>();
    }
    SilentAudioBackend* audio = nullptr;
    std::shared_ptr<const AudioClip> half;  // 0.5 s
    AudioSource* source = nullptr;
};

}  // namespace

TEST_F(AudioTest, AudioClipDurationAndRender) {
    EXPECT_FLOAT_EQ(half->duration(), 0.5f);
    auto boom = AudioClip::synth("Boom", {{AudioClip::Wave::Noise, 0, 0, 0.0f, 0.2f, 0.8f},
                                          {AudioClip::Wave::Sine, 120, 40, 0.1f, 0.4f, 0.6f}});
    EXPECT_FLOAT_EQ(boom->duration(), 0.5f);
    const auto a = boom->render(), b = boom->render();
    EXPECT_EQ(a.size(), 22050u);
    EXPECT_EQ(a, b);  // the same sound every start
    float peak = 0.0f;
    for (float s : a) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.1f);
    EXPECT_LE(peak, 1.0f);
    EXPECT_EQ(audio->clip("Half"), half);
    EXPECT_EQ(audio->clip("Nothing"), nullptr);
}

TEST_F(AudioTest, RecipeShapesDecayFilterDutyAndPitchGlide) {
    using Wave = AudioClip::Wave;
    const auto render = [](AudioClip::Tone t) { return AudioClip::synth("T", {t})->render(); };
    const auto rms = [](const std::vector<float>& s, std::size_t from, std::size_t to) {
        double sum = 0;
        for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
        return std::sqrt(sum / static_cast<double>(to - from));
    };
    const auto crossings = [](const std::vector<float>& s, std::size_t from, std::size_t to) {
        int n = 0;
        for (std::size_t i = from + 1; i < to; ++i) n += (s[i - 1] < 0.0f) != (s[i] < 0.0f);
        return n;
    };
    AudioClip::Tone plain{Wave::Sine, 441, 441, 0.0f, 1.0f, 0.5f, 0.0f, 0.0f};

    // Decay: down by e every `decay` seconds after the attack.
    AudioClip::Tone decaying = plain;
    decaying.decay = 0.1f;
    const auto d = render(decaying);
    EXPECT_NEAR(rms(d, 4410, 4510) / rms(d, 0, 100), std::exp(-1.0), 0.05);

    // A low-pass darkens noise: fewer zero crossings, less level; a high-pass the opposite way.
    AudioClip::Tone noise{Wave::Noise, 1, 1, 0.0f, 1.0f, 0.5f, 0.0f, 0.0f};
    AudioClip::Tone dark = noise, thin = noise;
    dark.lowpassHz = 500;
    thin.highpassHz = 8000;
    const auto n = render(noise), lo = render(dark), hi = render(thin);
    EXPECT_LT(crossings(lo, 0, 44100), crossings(n, 0, 44100) / 3);
    EXPECT_GT(crossings(hi, 0, 44100), crossings(n, 0, 44100));
    EXPECT_LT(rms(lo, 1000, 44100), rms(n, 1000, 44100) * 0.5);

    // Duty: a quarter-high square spends a quarter of its samples high.
    AudioClip::Tone pulse = plain;
    pulse.wave = Wave::Square;
    pulse.duty = 0.25f;
    const auto p = render(pulse);
    EXPECT_NEAR(std::count_if(p.begin(), p.end(), [](float v) { return v > 0.0f; }) / 44100.0, 0.25, 0.01);

    // A pitch glide spends equal time per octave: 110 to 440 Hz passes 220 Hz halfway, where a glide
    // in hertz would still be at 275.
    AudioClip::Tone glide = plain;
    glide.startHz = 110;
    glide.endHz = 440;
    glide.pitchGlide = true;
    const auto g = render(glide);
    EXPECT_NEAR(crossings(g, 22050 - 2205, 22050 + 2205) / 2.0 / 0.1, 220.0, 12.0);

    // Vibrato wobbles the pitch without moving its centre.
    AudioClip::Tone wobbly = plain;
    wobbly.vibratoHz = 5;
    wobbly.vibratoDepth = 1.0f;
    EXPECT_NEAR(crossings(render(wobbly), 0, 44100) / 2.0, 441.0, 3.0);
}

TEST_F(AudioTest, SeamlessLoopIsExactlyItsLengthAndCarriesTailsRound) {
    using Wave = AudioClip::Wave;
    // A note that starts near the end rings on into the loop's start; a plain clip would grow.
    AudioClip::Tone late{Wave::Sine, 440, 440, 0.9f, 0.3f, 0.5f, 0.0f, 0.0f};
    const auto loop = AudioClip::synthLoop("Loop", {late}, 1.0);
    const auto plain = AudioClip::synth("Plain", {late});
    EXPECT_TRUE(loop->isSeamlessLoop());
    EXPECT_FALSE(plain->isSeamlessLoop());
    EXPECT_FLOAT_EQ(loop->duration(), 1.0f);
    EXPECT_NEAR(plain->duration(), 1.2f, 1e-6f);
    const auto s = loop->render(), p = plain->render();
    ASSERT_EQ(s.size(), 44100u);
    // The tail past the end is the loop's opening.
    for (std::size_t i = 0; i < 8820; i += 441) EXPECT_FLOAT_EQ(s[i], p[44100 + i]) << i;
    EXPECT_EQ(s[8820 + 10], 0.0f);
    // Over the seam the sine runs on as anywhere else.
    EXPECT_LT(std::abs(s.front() - s.back()), 0.07f);
    // No length: an ordinary clip.
    EXPECT_FALSE(AudioClip::synthLoop("None", {late}, 0.0)->isSeamlessLoop());
}

TEST_F(AudioTest, AudioSourcePlaysUntilTheClipEnds) {
    source->clip = half;
    source->play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(audio->isSounding("Half"));
    engine->runFrames(29);
    EXPECT_TRUE(source->isPlaying());
    engine->runFrames(1);  // 30 frames: half a second
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(audio->isSounding("Half"));

    source->loop = true;
    source->play();
    engine->runFrames(90);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.0f, 1e-4f);  // a loop wraps round
    source->stop();
    EXPECT_FALSE(audio->isSounding("Half"));
    EXPECT_EQ(audio->playCount("Half"), 2);
}

TEST_F(AudioTest, AudioSourceClockAndPause) {
    // Sound goes on through a pause; a source on game time waits with the game.
    auto& gameTimed = GameObject::create("Footsteps")->addComponent<AudioSource>();
    gameTimed.ignoreTimeScale = false;
    gameTimed.clip = half;
    source->clip = half;
    engine->step();
    Time::setTimeScale(0.0f);
    source->play();
    gameTimed.play();
    engine->runFrames(40);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(gameTimed.isPlaying());
    Time::setTimeScale(1.0f);
    engine->runFrames(30);
    EXPECT_FALSE(gameTimed.isPlaying());
}

TEST_F(AudioTest, AudioSourceOneShotsVolumeAndSilencing) {
    source->setVolume(0.5f);
    source->playOneShot(half, 2.0f);  // a scale above 1 is kept; the mixer clamps
    source->playOneShot(half, 0.4f);
    ASSERT_EQ(audio->played().size(), 2u);
    EXPECT_FLOAT_EQ(audio->played()[0].volume, 1.0f);
    EXPECT_FLOAT_EQ(audio->played()[1].volume, 0.2f);
    source->setVolume(1.5f);  // clamped, and applied to what sounds
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    EXPECT_FLOAT_EQ(audio->sounding()[0].volume, 2.0f);
    EXPECT_FLOAT_EQ(audio->sounding()[1].volume, 0.4f);
    source->clip = half;
    source->loop = true;
    source->play();
    EXPECT_EQ(audio->sounding().size(), 3u);
    source->gameObject().setActive(false);  // a hidden speaker is silent
    EXPECT_TRUE(audio->sounding().empty());
    EXPECT_FALSE(source->isPlaying());
    source->play();  // and does not start while hidden
    EXPECT_TRUE(audio->sounding().empty());
}

TEST_F(AudioTest, AudioSourcePlayOnAwakeStartsWithTheFirstFrame) {
    auto& music = GameObject::create("Music")->addComponent<AudioSource>();
    music.clip = half;
    music.loop = true;
    music.playOnAwake = true;
    EXPECT_FALSE(audio->isSounding("Half"));
    engine->step();
    EXPECT_TRUE(audio->isSounding("Half"));
    ASSERT_EQ(audio->played().size(), 1u);
    EXPECT_TRUE(audio->played().back().loop);
    GameObject::destroy(&music.gameObject());
    EXPECT_FALSE(audio->isSounding("Half"));
}
