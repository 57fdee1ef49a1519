#include <gtest/gtest.h>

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
