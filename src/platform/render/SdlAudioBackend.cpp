#include "platform/render/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <system_error>

#include "platform/render/SdlAudioDrivers.h"

namespace zb {

namespace {

constexpr int kChannels = 2;
// About 11 ms at 44.1 kHz: short enough that a hit sounds with its frame.
constexpr Uint16 kDeviceFrames = 512;
// About 3 ms: long enough to take the click out of a stop, too short to hear as a fade.
constexpr int kStopFadeFrames = 128;

float sanitised(float volume) {
    return std::isfinite(volume) ? std::max(0.0f, volume) : 0.0f;
}

// Linear interpolation: the clips are short synthesised effects, where it is inaudible.
std::vector<float> resampled(const std::vector<float>& in, int from, int to) {
    if (from == to || in.empty()) return in;
    const double step = static_cast<double>(from) / static_cast<double>(to);
    // In whole numbers, so a clip that fits the new rate exactly gains no stray sample.
    const auto n = static_cast<std::uint64_t>(in.size()), src = static_cast<std::uint64_t>(from),
               dst = static_cast<std::uint64_t>(to);
    const auto count = static_cast<std::size_t>((n * dst + src - 1) / src);
    std::vector<float> out(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double at = static_cast<double>(i) * step;
        const auto j = static_cast<std::size_t>(at);
        const float a = in[std::min(j, in.size() - 1)];
        const float b = in[std::min(j + 1, in.size() - 1)];
        out[i] = a + (b - a) * static_cast<float>(at - static_cast<double>(j));
    }
    return out;
}

}  // namespace

std::unique_ptr<AudioBackend> SdlAudioBackend::open(std::string& error) {
    // A driver the player named (SDL_AUDIODRIVER) is SDL's to start, as asked.
    const char* asked = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    if (asked && *asked) return openOn(error);
    std::vector<std::string> available;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) available.emplace_back(SDL_GetAudioDriver(i));
    const auto drivers = SdlAudioDrivers::toTry(available, SdlAudioDrivers::alsaUsableHere(), SdlAudioDrivers::sndioServerHere());
    std::string reasons;
    for (const std::string& driver : drivers) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
        std::string why;
        auto backend = openOn(why);
        if (backend) {
            resetDriverHint();
            return backend;
        }
        reasons += (reasons.empty() ? "" : "; ") + driver + ": " + why;
    }
    resetDriverHint();
    error = drivers.empty() ? "no audio driver to try" : reasons;
    return nullptr;
}

void SdlAudioBackend::resetDriverHint() {
#if SDL_VERSION_ATLEAST(2, 24, 0)
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
#endif
}

std::unique_ptr<AudioBackend> SdlAudioBackend::openOn(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio driver: ") + SDL_GetError();
        return nullptr;
    }
    auto backend = std::make_unique<SdlAudioBackend>(AudioClip::kDefaultRate);
    SDL_AudioSpec want{};
    want.freq = AudioClip::kDefaultRate;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = kDeviceFrames;
    want.callback = &SdlAudioBackend::callback;
    want.userdata = backend.get();
    SDL_AudioSpec have{};
    // A device at another rate is taken as it is and the clips resampled to it; any other difference
    // SDL converts.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        error = std::string("no audio device: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The device starts paused: nothing mixes before the rate is known.
    backend->rate_ = have.freq;
    backend->device_ = device;
    SDL_PauseAudioDevice(device, 0);
    return backend;
}

SdlAudioBackend::SdlAudioBackend(int sampleRate) : rate_(sampleRate > 0 ? sampleRate : AudioClip::kDefaultRate) {
    voices_.reserve(64);
}

SdlAudioBackend::~SdlAudioBackend() {
    close();
}

void SdlAudioBackend::close() {
    if (closed_.exchange(true)) return;
    if (device_ != 0) {
        // Waits for the device's thread to leave the callback, so this must not hold the lock.
        SDL_CloseAudioDevice(device_);
        device_ = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    std::lock_guard lock(mutex_);
    voices_.clear();
}

SdlAudioBackend::Samples SdlAudioBackend::samplesFor(const std::shared_ptr<const AudioClip>& clip,
                                                     std::shared_future<Samples>& pending) {
    auto it = rendered_.find(clip.get());
    // A live clip at the same address is the same clip; a dead one's address may have been reused.
    if (it != rendered_.end() && it->second.clip.lock() == clip) return it->second.samples;
    std::erase_if(rendered_, [](const auto& entry) { return entry.second.clip.expired(); });
    Samples samples;
    // A clip being prepared is the same clip: its worker holds it, so the address is not reused.
    if (auto job = preparing_.find(clip.get()); job != preparing_.end()) {
        if (job->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            pending = job->second;
            return nullptr;
        }
        samples = job->second.get();
        preparing_.erase(job);
    } else {
        samples = std::make_shared<const std::vector<float>>(resampled(clip->render(), clip->sampleRate(), rate_));
    }
    rendered_[clip.get()] = Rendered{clip, samples};
    return samples;
}

void SdlAudioBackend::prepare(const std::shared_ptr<const AudioClip>& clip) {
    if (!clip || closed_.load() || preparing_.count(clip.get())) return;
    if (auto it = rendered_.find(clip.get()); it != rendered_.end() && it->second.clip.lock() == clip) return;
    const int rate = rate_;
    // render() is const and keeps all its state local, so a worker may run it beside the game.
    try {
        preparing_[clip.get()] = std::async(std::launch::async, [clip, rate]() -> Samples {
            return std::make_shared<const std::vector<float>>(resampled(clip->render(), clip->sampleRate(), rate));
        });
    } catch (const std::system_error&) {
        // No thread to spare: the clip renders when it first plays, as any other.
        preparing_.erase(clip.get());
    }
}

AudioBackend::VoiceId SdlAudioBackend::play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    if (!clip) return 0;
    const VoiceId id = nextVoiceId();
    if (closed_.load()) return id;
    // Rendering can take a while: never under the lock the device's thread waits on.
    std::shared_future<Samples> pending;
    auto samples = samplesFor(clip, pending);
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [](const Voice& v) { return v.done; });
    voices_.push_back(Voice{id, std::move(samples), std::move(pending), 0, sanitised(volume), loop, false, -1});
    return id;
}

void SdlAudioBackend::setVolume(VoiceId voice, float volume) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (v.id == voice) v.volume = sanitised(volume);
    }
}

void SdlAudioBackend::stop(VoiceId voice) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [voice](Voice& v) {
        if (v.done) return true;
        if (v.id != voice) return false;
        // A voice cut mid-wave clicks: one that is sounding fades out over a few milliseconds first.
        if (!v.samples) return true;
        if (v.fadeLeft < 0) v.fadeLeft = kStopFadeFrames;
        return false;
    });
}

void SdlAudioBackend::setMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    master_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

float SdlAudioBackend::masterVolume() const {
    std::lock_guard lock(mutex_);
    return master_;
}

std::size_t SdlAudioBackend::voiceCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.done; }));
}

void SdlAudioBackend::mix(float* out, int frames) {
    if (frames <= 0) return;
    const auto count = static_cast<std::size_t>(frames);
    std::fill(out, out + count * kChannels, 0.0f);
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (!v.samples) {
            // Still being prepared: silent until it is done. Taking the result copies a pointer;
            // nothing is allocated or freed here.
            if (v.done || v.pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready) continue;
            v.samples = v.pending.get();
            if (!v.samples) {
                v.done = true;
                continue;
            }
        }
        const std::vector<float>& samples = *v.samples;
        if (v.done || samples.empty()) {
            v.done = true;
            continue;
        }
        const float gain = v.volume * master_;
        for (std::size_t i = 0; i < count; ++i) {
            float s = samples[v.position] * gain;
            if (v.fadeLeft >= 0) {
                if (v.fadeLeft == 0) {
                    v.done = true;
                    break;
                }
                s *= static_cast<float>(v.fadeLeft--) / static_cast<float>(kStopFadeFrames + 1);
            }
            out[i * kChannels] += s;
            out[i * kChannels + 1] += s;
            if (++v.position < samples.size()) continue;
            v.position = 0;
            if (!v.loop) {
                v.done = true;
                break;
            }
        }
    }
    // Hard clamp: a pile of hits flattens for a moment instead of wrapping round into a crack.
    // A recorded clip with a NaN in it is silenced there rather than passed on to the device.
    for (std::size_t i = 0; i < count * kChannels; ++i) {
        if (!(std::abs(out[i]) <= 1.0f)) out[i] = std::isnan(out[i]) ? 0.0f : std::copysign(1.0f, out[i]);
    }
}

void SdlAudioBackend::callback(void* self, std::uint8_t* stream, int bytes) {
    // The device is float stereo, as opened: a frame is two floats.
    static_cast<SdlAudioBackend*>(self)->mix(reinterpret_cast<float*>(stream),
                                             bytes / static_cast<int>(kChannels * sizeof(float)));
}

}  // namespace zb
