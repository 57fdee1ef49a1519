/*
 * Keeps two lists: play adds the same record to both, while setVolume and stop touch only the
 * sounding one, so the history keeps its starting volumes. No time is counted here, so even a
 * voice that does not loop stays listed until stop is called.
 */
#include "platform/audio/SilentAudioBackend.h"

#include <algorithm>

namespace zb {

AudioBackend::VoiceId SilentAudioBackend::play(const std::shared_ptr<const AudioClip>& clip, float volume,
                                               bool loop) {
    if (!clip) return 0;
    Voice v{nextVoiceId(), clip->name(), volume, loop};
    played_.push_back(v);
    sounding_.push_back(v);
    return v.id;
}

void SilentAudioBackend::setVolume(VoiceId voice, float volume) {
    for (auto& v : sounding_) {
        if (v.id == voice) v.volume = volume;
    }
}

void SilentAudioBackend::stop(VoiceId voice) {
    // An id no longer listed removes nothing, so a second stop has no effect.
    std::erase_if(sounding_, [voice](const Voice& v) { return v.id == voice; });
}

int SilentAudioBackend::playCount(const std::string& clip) const {
    return static_cast<int>(
        std::count_if(played_.begin(), played_.end(), [&](const Voice& v) { return v.clip == clip; }));
}

bool SilentAudioBackend::isSounding(const std::string& clip) const {
    return std::any_of(sounding_.begin(), sounding_.end(), [&](const Voice& v) { return v.clip == clip; });
}

}  // namespace zb
