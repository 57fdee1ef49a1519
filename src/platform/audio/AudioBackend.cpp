/*
 * Holds the process's one audio back end and the clips registered with it. The clips belong to the
 * back end object, so installing another starts with an empty library and ends references obtained
 * from current().
 */
#include "platform/audio/AudioBackend.h"

#include "platform/audio/SilentAudioBackend.h"

namespace zb {

namespace {
std::unique_ptr<AudioBackend>& slot() {
    static std::unique_ptr<AudioBackend> backend;
    return backend;
}
}  // namespace

void AudioBackend::registerClip(std::shared_ptr<const AudioClip> clip) {
    // A null clip is ignored; a repeated name replaces the earlier clip.
    if (!clip) return;
    const std::string name = clip->name();
    clips_[name] = std::move(clip);
}

std::shared_ptr<const AudioClip> AudioBackend::clip(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

AudioBackend& AudioBackend::current() {
    // Also covers install() having been given null.
    if (!slot()) slot() = std::make_unique<SilentAudioBackend>();
    return *slot();
}

void AudioBackend::install(std::unique_ptr<AudioBackend> backend) {
    slot() = std::move(backend);
}

SilentAudioBackend& AudioBackend::installSilent() {
    auto silent = std::make_unique<SilentAudioBackend>();
    SilentAudioBackend& r = *silent;
    install(std::move(silent));
    return r;
}

AudioBackend::VoiceId AudioBackend::nextVoiceId() {
    static VoiceId next = 0;
    // Counting starts at 1, so 0 is not handed out.
    return ++next;
}

}  // namespace zb
