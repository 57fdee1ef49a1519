#pragma once
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace zb {

// Plays nothing and remembers everything: every voice started (clip name, volume, loop) and the ones
// still sounding, so a headless run or a test can tell what the player would have heard.
class SilentAudioBackend : public AudioBackend {
public:
    struct Voice {
        VoiceId id = 0;
        std::string clip;
        float volume = 0.0f;
        bool loop = false;
    };

    VoiceId play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void setVolume(VoiceId voice, float volume) override;
    void stop(VoiceId voice) override;

    // Every start, oldest first, with the volume it started at.
    const std::vector<Voice>& played() const { return played_; }
    // Voices still sounding, with their current volume.
    const std::vector<Voice>& sounding() const { return sounding_; }
    int playCount(const std::string& clip) const;
    bool isSounding(const std::string& clip) const;
    const Voice* lastPlayed() const { return played_.empty() ? nullptr : &played_.back(); }
    void clearPlayed() { played_.clear(); }

private:
    std::vector<Voice> played_;
    std::vector<Voice> sounding_;
};

}  // namespace zb
