#include "level/PickupSounds.h"

#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"

namespace PickupSounds {

namespace {
using Tone = zb::AudioClip::Tone;
using Wave = zb::AudioClip::Wave;

// Rising notes, each ringing a little past the next.
std::vector<Tone> chime(const std::vector<float>& notes, float step, Wave wave, float gain) {
    std::vector<Tone> out;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        Tone t;
        t.wave = wave;
        t.startHz = notes[i];
        t.endHz = notes[i];
        t.start = static_cast<float>(i) * step;
        t.duration = step * 2.0f;
        t.gain = gain;
        t.release = step;
        out.push_back(t);
    }
    return out;
}
}  // namespace

void registerAll() {
    auto& audio = zb::AudioBackend::current();
    if (audio.clip("RubyPickup")) return;
    // Higher and glassier than the coin's two notes: the rarer currency.
    audio.registerClip(zb::AudioClip::synth("RubyPickup", chime({2093, 2637, 3136}, 0.05f, Wave::Triangle, 0.3f)));
    // A lower fanfare for something the hero will take home.
    audio.registerClip(zb::AudioClip::synth("ItemPickup", chime({784, 988, 1175, 1568}, 0.07f, Wave::Square, 0.18f)));
}

}  // namespace PickupSounds
