#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace zb {

class SilentAudioBackend;

// Where sounds go: voices started, restarted in volume and stopped by the audio sources. The back
// end mixes (and clamps) them; the sources keep the time, so a back end never reports back. Also the
// library of the game's clips by name, registered at start.
//
// The process has one back end: the silent one until the window installs its own.
class AudioBackend {
public:
    using VoiceId = std::uint64_t;

    virtual ~AudioBackend() = default;

    // Starts a voice at a volume (a source's volume times a one-shot's scale: it may exceed 1).
    virtual VoiceId play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    // Stopping a voice that already ended, or was never started, does nothing.
    virtual void stop(VoiceId voice) = 0;
    // A clip that will play soon (the next music loops): a back end that renders its clips may start
    // on it now, away from the game thread, so its first play does not stall a frame. Nothing else.
    virtual void prepare(const std::shared_ptr<const AudioClip>& /*clip*/) {}

    void registerClip(std::shared_ptr<const AudioClip> clip);
    // The registered clip of that name, or nullptr.
    std::shared_ptr<const AudioClip> clip(const std::string& name) const;
    const std::map<std::string, std::shared_ptr<const AudioClip>>& clips() const { return clips_; }

    static AudioBackend& current();
    static void install(std::unique_ptr<AudioBackend> backend);
    // A fresh silent back end, installed (headless runs and every test case start from one).
    static SilentAudioBackend& installSilent();

protected:
    // Voice ids are unique across back ends, so a source that outlives its back end stops nothing new.
    static VoiceId nextVoiceId();

private:
    std::map<std::string, std::shared_ptr<const AudioClip>> clips_;
};

}  // namespace zb
