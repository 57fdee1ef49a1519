// The interface's sounds: short, bright and quiet enough to sit over any music.
#include "platform/audio/AudioBackend.h"
#include "ui/SoundBank.h"
#include "ui/SoundRecipes.h"

namespace SoundBank {

using namespace SoundRecipes;

namespace {

// A tick with a little body: the thing every button says.
Recipe click() {
    return {tone(Wave::Square, 1900, 1300, 0, 0.028f, 0.22f).duty(0.3f).decay(0.012f).lowpass(6000).attack(0.0008f),
            tone(Wave::Sine, 620, 420, 0, 0.04f, 0.25f).decay(0.015f).attack(0.0008f)};
}

// Two steps down: the opposite of opening something.
Recipe back() {
    return {tone(Wave::Square, 880, 820, 0, 0.05f, 0.16f).duty(0.25f).decay(0.03f).lowpass(4000),
            tone(Wave::Square, 590, 520, 0.055f, 0.07f, 0.16f).duty(0.25f).decay(0.04f).lowpass(3500)};
}

// A rising swoop with a breath of air.
Recipe popUp() {
    return {tone(Wave::Sine, 320, 960, 0, 0.16f, 0.3f).pitchGlide().release(0.06f),
            tone(Wave::Triangle, 640, 1920, 0, 0.14f, 0.07f).pitchGlide(),
            tone(Wave::Noise, 1, 1, 0, 0.12f, 0.05f).attack(0.04f).highpass(3500).release(0.06f)};
}

// The till: a clink, then two bright coin rings.
Recipe payGold() {
    Recipe r{tone(Wave::Noise, 1, 1, 0, 0.035f, 0.18f).highpass(5000).decay(0.01f).attack(0.0005f)};
    for (int i : {0, 1}) {
        const float at = 0.03f + 0.07f * static_cast<float>(i), f = noteHz(i == 0 ? 95 : 100);
        r.push_back(tone(Wave::Sine, f, f, at, 0.35f, 0.28f).attack(0.001f).decay(0.1f));
        // The coin's inharmonic partial makes it metal rather than a beep.
        r.push_back(tone(Wave::Sine, f * 2.76f, f * 2.76f, at, 0.12f, 0.06f).attack(0.001f).decay(0.03f));
    }
    return r;
}

// Glass: a quick high arpeggio with a shimmer over it.
Recipe payRuby() {
    Recipe r = chime({88, 92, 95, 100}, 0.045f, Wave::Triangle, 0.2f, 3.0f);
    r.push_back(tone(Wave::Sine, noteHz(107), noteHz(107), 0.12f, 0.3f, 0.05f).decay(0.12f).vibrato(11, 0.2f));
    r.push_back(tone(Wave::Noise, 1, 1, 0.0f, 0.25f, 0.04f).highpass(8000).decay(0.08f));
    return r;
}

// A real purchase: a short fanfare into a held major chord.
Recipe payPurchaser() {
    Recipe r = chime({72, 76, 79}, 0.07f, Wave::Square, 0.1f, 1.4f);
    for (int n : {84, 88, 91}) {
        const float f = noteHz(n);
        r.push_back(tone(Wave::Square, f, f, 0.21f, 0.45f, 0.07f).duty(0.25f).decay(0.25f).lowpass(5000).vibrato(6, 0.08f));
    }
    append(r, payGold(), 0.2f);
    return r;
}

// A lock giving way, then the reward sparkling up. It is played at twice the effect volume, so it
// peaks at half of what it may.
Recipe unlock() {
    Recipe r{tone(Wave::Noise, 1, 1, 0, 0.03f, 0.2f).highpass(2500).lowpass(9000).decay(0.01f),
             tone(Wave::Square, 240, 180, 0.0f, 0.05f, 0.1f).decay(0.02f).lowpass(2000),
             tone(Wave::Noise, 1, 1, 0.07f, 0.03f, 0.15f).highpass(3000).decay(0.008f)};
    append(r, chime({72, 76, 79, 84, 88}, 0.05f, Wave::Triangle, 0.12f, 2.5f), 0.1f);
    for (int n : {84, 91, 96}) {
        const float f = noteHz(n);
        r.push_back(tone(Wave::Sine, f, f, 0.35f, 0.5f, 0.07f).attack(0.02f).decay(0.25f).vibrato(7, 0.1f));
    }
    return r;
}

}  // namespace

void registerUiClips() {
    auto& audio = zb::AudioBackend::current();
    audio.registerClip(zb::AudioClip::synth("ButtonClick", click()));
    audio.registerClip(zb::AudioClip::synth("Back", back()));
    audio.registerClip(zb::AudioClip::synth("PopUpOpen", popUp()));
    audio.registerClip(zb::AudioClip::synth("PayGold", payGold()));
    audio.registerClip(zb::AudioClip::synth("PayRuby", payRuby()));
    audio.registerClip(zb::AudioClip::synth("PayPurchaser", payPurchaser()));
    audio.registerClip(zb::AudioClip::synth("Unlock", unlock()));
}

}  // namespace SoundBank
