/*
 * Playback is gated on the configured volume: the clip overload fills in the source, then hands it
 * to the plain one, which syncs the volume and starts it.
 */
#include "ui/SoundVolume.h"

#include "data/GameConfig.h"
#include "platform/audio/AudioSource.h"

namespace SoundVolume {

bool play(zb::AudioSource* source) {
    if (GameConfig::soundVolume <= 0.0f || !source) return false;
    if (source->volume() != GameConfig::soundVolume) source->setVolume(GameConfig::soundVolume);
    source->play();
    return true;
}

bool play(zb::AudioSource* source, const std::shared_ptr<const zb::AudioClip>& clip, Loop loop) {
    // Checked before the source is touched, so a refused call leaves its old clip and loop flag in
    // place.
    if (!clip || GameConfig::soundVolume <= 0.0f || !source) return false;
    if (loop != Loop::Keep) source->loop = loop == Loop::Looped;
    source->clip = clip;
    return play(source);
}

}  // namespace SoundVolume
