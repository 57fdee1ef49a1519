/*
 * Ends voices by its own count of time instead of asking the back end: play records how long the
 * clip lasts, and update adds the frame's delta until that is used up. The main voice counts up in
 * time_, while each one-shot counts down in left. A voice id of 0 stands for no voice.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"

namespace zb {

namespace {
// Time adds up 1/60 steps in double; thirty of them fall a hair short of half a second.
constexpr double kTimeTolerance = 1e-9;
}  // namespace

void AudioSource::setVolume(float v) {
    // std::clamp would let a NaN through, since comparisons with it are false, so it becomes
    // silence first.
    volume_ = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
    auto& backend = AudioBackend::current();
    if (mainVoice_) backend.setVolume(mainVoice_, volume_);
    for (const auto& s : oneShots_) backend.setVolume(s.voice, volume_ * s.scale);
}

void AudioSource::play() {
    if (!isActiveAndEnabled()) return;
    if (mainVoice_) AudioBackend::current().stop(mainVoice_);
    mainVoice_ = 0;
    time_ = 0.0;
    if (!clip) return;
    // Taken at the start, so assigning another clip later does not move the end of the one
    // sounding.
    duration_ = clip->duration();
    mainVoice_ = AudioBackend::current().play(clip, volume_, loop);
}

void AudioSource::stop() {
    if (mainVoice_) AudioBackend::current().stop(mainVoice_);
    mainVoice_ = 0;
    time_ = 0.0;
}

void AudioSource::playOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    // The scale has no upper bound: volume 0.5 with scale 3 plays at 1.5. It is stored apart from
    // the volume so that setVolume can work out the product again.
    const float scale = std::isnan(volumeScale) ? 0.0f : std::max(0.0f, volumeScale);
    const auto voice = AudioBackend::current().play(oneShot, volume_ * scale, false);
    if (voice) oneShots_.push_back({voice, scale, oneShot->duration()});
}

void AudioSource::start() {
    if (playOnAwake && clip && !mainVoice_) play();
}

void AudioSource::update() {
    if (!Engine::exists()) return;
    const Time& t = Engine::current().time();
    const double dt = ignoreTimeScale ? t.unscaledDelta() : t.delta();
    auto& backend = AudioBackend::current();
    if (mainVoice_) {
        time_ += dt;
        if (time_ + kTimeTolerance >= duration_) {
            // A looping clip of zero length ends here like a plain one, as subtracting 0 would
            // never leave the loop below.
            if (loop && duration_ > 0.0) {
                while (time_ + kTimeTolerance >= duration_) time_ -= duration_;
                // The tolerance can wrap a hair early, leaving a tiny negative time.
                time_ = std::max(0.0, time_);
            } else {
                backend.stop(mainVoice_);
                mainVoice_ = 0;
                time_ = 0.0;
            }
        }
    }
    for (auto& s : oneShots_) s.left -= dt;
    std::erase_if(oneShots_, [&](const OneShot& s) {
        if (s.left > kTimeTolerance) return false;
        backend.stop(s.voice);
        return true;
    });
}

void AudioSource::stopAll() {
    stop();
    for (const auto& s : oneShots_) AudioBackend::current().stop(s.voice);
    oneShots_.clear();
}

void AudioSource::onDisable() {
    stopAll();
}
void AudioSource::onDestroy() {
    stopAll();
}
AudioSource::~AudioSource() {
    stopAll();
}

}  // namespace zb
