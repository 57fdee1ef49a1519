// The result screen's jingles: a fanfare for a win, a falling phrase for a loss, and the stars
// ringing one step higher each.
#include "platform/audio/AudioBackend.h"
#include "ui/SoundBank.h"
#include "ui/SoundRecipes.h"

namespace SoundBank {

using namespace SoundRecipes;

namespace {

// A lead note with a soft copy an octave down, so the tune has some weight.
void lead(Recipe& r, int note, float start, float dur, float gain, Wave wave = Wave::Square) {
    const float f = noteHz(note);
    r.push_back(tone(wave, f, f, start, dur, gain).duty(0.3f).lowpass(5000).attack(0.006f).decay(0.2f + dur).release(0.05f));
    r.push_back(tone(Wave::Triangle, f / 2, f / 2, start, dur, gain * 0.8f).attack(0.006f).release(0.05f));
}

Recipe victory() {
    Recipe r;
    const float s = 0.11f;  // a triplet step
    const int notes[] = {67, 67, 67, 72};
    for (int i = 0; i < 4; ++i) lead(r, notes[i], s * static_cast<float>(i), i < 3 ? s * 0.85f : s * 2.5f, 0.1f);
    lead(r, 70, s * 6, s * 1.5f, 0.1f);
    lead(r, 74, s * 7.5f, s * 1.5f, 0.1f);
    // The held chord at the end, with the drums.
    for (int n : {72, 76, 79, 84}) {
        const float f = noteHz(n);
        r.push_back(tone(Wave::Saw, f, f, s * 9, 1.1f, 0.045f).lowpass(3000).attack(0.02f).decay(0.6f).vibrato(5.5f, 0.1f));
    }
    append(r, kick(0, 0.35f));
    append(r, kick(s * 3, 0.3f));
    append(r, kick(s * 9, 0.45f));
    append(r, snare(s * 9, 0.2f));
    r.push_back(tone(Wave::Noise, 1, 1, s * 9, 1.0f, 0.06f).highpass(6000).decay(0.35f));
    return r;
}

Recipe defeat() {
    Recipe r;
    const int notes[] = {67, 63, 60, 59};
    const float lengths[] = {0.3f, 0.3f, 0.3f, 1.1f};
    float at = 0;
    for (int i = 0; i < 4; ++i) {
        lead(r, notes[i], at, lengths[i], 0.11f, Wave::Triangle);
        at += lengths[i];
    }
    // A low, uneasy chord under the last note.
    for (int n : {36, 42, 47}) {
        const float f = noteHz(n);
        r.push_back(tone(Wave::Saw, f, f, 0.9f, 1.2f, 0.06f).lowpass(700).attack(0.1f).release(0.5f).vibrato(3, 0.08f));
    }
    append(r, tom(0.9f, 90, 0.35f));
    return r;
}

// A bell: a sine with the partials a struck bar has.
Recipe bell(int note, float dur, float gain) {
    const float f = noteHz(note);
    return {tone(Wave::Sine, f, f, 0, dur, gain).attack(0.001f).decay(dur * 0.4f),
            tone(Wave::Sine, f * 2.76f, f * 2.76f, 0, dur * 0.5f, gain * 0.3f).attack(0.001f).decay(dur * 0.12f),
            tone(Wave::Sine, f * 5.4f, f * 5.4f, 0, dur * 0.3f, gain * 0.12f).attack(0.001f).decay(dur * 0.06f)};
}

}  // namespace

void registerJingleClips() {
    auto& audio = zb::AudioBackend::current();
    audio.registerClip(zb::AudioClip::synth("ResultVictory", victory()));
    audio.registerClip(zb::AudioClip::synth("ResultDefeat", defeat()));
    audio.registerClip(zb::AudioClip::synth("ResultStar1", bell(88, 0.5f, 0.3f)));
    audio.registerClip(zb::AudioClip::synth("ResultStar2", bell(92, 0.55f, 0.3f)));
    Recipe third = bell(95, 0.8f, 0.3f);
    append(third, chime({100, 104, 107}, 0.04f, Wave::Triangle, 0.06f, 3.0f), 0.05f);
    audio.registerClip(zb::AudioClip::synth("ResultStar3", std::move(third)));
}

}  // namespace SoundBank
