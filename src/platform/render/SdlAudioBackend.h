#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace zb {

// Sound through SDL's audio device: float stereo, every voice mixed with its volume and the master
// volume, clamped to -1..1. A clip is rendered (and resampled to the device's rate) the first time it
// plays and kept, so start-up renders nothing.
//
// play, setVolume and stop belong to the game thread; the device's thread only mixes. The two share
// the voice list under one lock, and the mixing side never allocates or frees: a voice that runs out
// is only marked, and the game thread drops it on its next call.
class SdlAudioBackend : public AudioBackend {
public:
    // The back end on the default device, playing; or nullptr with the reason in `error` (no audio
    // driver, no device), so the caller can stay on the silent back end. Unless SDL_AUDIODRIVER names
    // one, SDL's drivers are tried in turn until one opens a device (see SdlAudioDrivers).
    static std::unique_ptr<AudioBackend> open(std::string& error);

    // A back end with no device: nothing pulls its mix but mix() (tests, offline rendering).
    explicit SdlAudioBackend(int sampleRate = AudioClip::kDefaultRate);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    VoiceId play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void setVolume(VoiceId voice, float volume) override;
    // A voice that is sounding fades out over a few milliseconds rather than clicking off.
    void stop(VoiceId voice) override;
    // Renders the clip on a worker thread. Played before that is done, it starts as soon as it is
    // (a beat late rather than a frame stalled).
    void prepare(const std::shared_ptr<const AudioClip>& clip) override;

    // 0..1 over everything.
    void setMasterVolume(float volume);
    float masterVolume() const;

    int sampleRate() const { return rate_; }
    // Closes the device and silences every voice; from then on play, setVolume and stop do nothing
    // (play still hands out an id, so sources keep their clocks as on any back end).
    void close();
    bool isClosed() const { return closed_.load(); }
    // Voices still sounding or not yet dropped.
    std::size_t voiceCount() const;

    // Fills `frames` interleaved stereo frames with the mix and moves every voice on by as much:
    // what the device asks for on its own thread.
    void mix(float* out, int frames);

private:
    // On the driver SDL picks now.
    static std::unique_ptr<AudioBackend> openOn(std::string& error);
    static void resetDriverHint();

    using Samples = std::shared_ptr<const std::vector<float>>;
    struct Voice {
        VoiceId id = 0;
        // Empty while the clip is still being prepared: the voice is silent until `pending` is
        // ready, then starts from its beginning.
        Samples samples;
        std::shared_future<Samples> pending;
        std::size_t position = 0;
        float volume = 0.0f;
        bool loop = false;
        bool done = false;
        // Frames left of the fade after a stop, or -1 while it plays on.
        int fadeLeft = -1;
    };
    struct Rendered {
        std::weak_ptr<const AudioClip> clip;
        Samples samples;
    };

    static void callback(void* self, std::uint8_t* stream, int bytes);
    // The clip's samples, rendering them now if need be; or, for a clip still being prepared,
    // nothing and the preparation in `pending`, so that starting it never waits.
    Samples samplesFor(const std::shared_ptr<const AudioClip>& clip, std::shared_future<Samples>& pending);

    int rate_;
    std::uint32_t device_ = 0;
    std::atomic<bool> closed_{false};

    mutable std::mutex mutex_;  // voices_ and master_, against the device's thread
    std::vector<Voice> voices_;
    float master_ = 1.0f;

    // Game thread only: the rendered samples of each clip that played, while the clip lives.
    std::map<const AudioClip*, Rendered> rendered_;
    // Game thread only: renders under way on worker threads. Each worker holds its clip, so the
    // address stays that clip's until the result is taken. Declared last: destroyed first, it waits
    // for the workers before anything they could touch goes.
    std::map<const AudioClip*, std::shared_future<Samples>> preparing_;
};

}  // namespace zb
