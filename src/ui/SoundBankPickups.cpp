// The pickups' chimes, each its own: a coin, a ruby (the rarer currency, higher and glassier) and a
// dropped item (lower, a small fanfare for something the hero takes home).
#include "platform/audio/AudioBackend.h"
#include "ui/SoundBank.h"
#include "ui/SoundRecipes.h"

namespace SoundBank {

using namespace SoundRecipes;

namespace {

Recipe coin() {
    Recipe r;
    for (int i : {0, 1}) {
        const float at = 0.055f * static_cast<float>(i), f = noteHz(i == 0 ? 88 : 93);
        r.push_back(tone(Wave::Square, f, f, at, i == 0 ? 0.06f : 0.22f, 0.08f).duty(0.5f).lowpass(7000).decay(0.08f));
        r.push_back(tone(Wave::Sine, f, f, at, i == 0 ? 0.06f : 0.25f, 0.22f).decay(0.1f));
    }
    return r;
}

Recipe ruby() {
    Recipe r = chime({96, 100, 103, 108}, 0.045f, Wave::Triangle, 0.2f, 3.0f);
    r.push_back(tone(Wave::Sine, noteHz(108) * 1.5f, noteHz(108) * 1.5f, 0.14f, 0.3f, 0.04f).decay(0.1f).vibrato(12, 0.2f));
    return r;
}

Recipe item() {
    Recipe r = chime({67, 71, 74, 79}, 0.07f, Wave::Square, 0.1f, 2.0f);
    for (Tone& t : r) {
        t.duty = 0.25f;
        t.lowpassHz = 4000;
    }
    r.push_back(tone(Wave::Triangle, noteHz(83), noteHz(83), 0.28f, 0.35f, 0.1f).decay(0.15f).vibrato(6, 0.1f));
    return r;
}

}  // namespace

void registerPickupClips() {
    auto& audio = zb::AudioBackend::current();
    audio.registerClip(zb::AudioClip::synth("CoinPickup", coin()));
    audio.registerClip(zb::AudioClip::synth("RubyPickup", ruby()));
    audio.registerClip(zb::AudioClip::synth("ItemPickup", item()));
}

}  // namespace SoundBank
