#pragma once
#include <memory>

namespace zb {
class AudioClip;
class AudioSource;
}  // namespace zb

// The player's sound setting, applied at the moment a sound plays: every fight, pickup and button
// sound plays through here at the volume the settings give it, and not at all when sound is off.
namespace SoundVolume {

// Whether the source's loop flag is left as it is or set with the clip.
enum class Loop { Keep, Once, Looped };

// Plays the source as it is set up; false when sound is off or there is no source.
bool play(zb::AudioSource* source);
// Puts the clip on the source and plays it; nothing without a clip.
bool play(zb::AudioSource* source, const std::shared_ptr<const zb::AudioClip>& clip, Loop loop = Loop::Keep);

}  // namespace SoundVolume
