#pragma once
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Component.h"

namespace zb {

// Plays clips on the current audio back end. One main clip (play, stop, loop) and any number of
// one-shots over it that nothing else cuts short. Its clock is unscaled by default, as sound goes on
// through a pause and a slow-motion ending; a source that must keep game time sets ignoreTimeScale
// to false. A clip ends when its duration has passed; disabling or destroying the source silences it.
class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    // Starts the clip when the source first runs (menu music).
    bool playOnAwake = false;
    bool ignoreTimeScale = true;

    float volume() const { return volume_; }
    // 0..1; applies at once to what is sounding.
    void setVolume(float v);

    void play();
    void stop();
    // Plays a clip once at volume() x scale, alongside everything else.
    void playOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale = 1.0f);

    // The main clip or a one-shot is still sounding.
    bool isPlaying() const { return mainVoice_ != 0 || !oneShots_.empty(); }
    // Seconds into the main clip.
    float time() const { return static_cast<float>(time_); }

    void start() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;
    ~AudioSource() override;

private:
    struct OneShot {
        AudioBackend::VoiceId voice;
        float scale;
        double left;
    };
    void stopAll();

    float volume_ = 1.0f;
    AudioBackend::VoiceId mainVoice_ = 0;
    double time_ = 0.0;
    double duration_ = 0.0;
    std::vector<OneShot> oneShots_;
};

}  // namespace zb
