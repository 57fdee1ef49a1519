#pragma once
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

// The building blocks of the game's synthesised sounds: a tone builder, the drum kit, and a small
// score that lays chords, bass, arpeggios and beats on a bar grid for the music loops.
namespace SoundRecipes {

using Tone = zb::AudioClip::Tone;
using Wave = zb::AudioClip::Wave;
using Recipe = std::vector<Tone>;

// The pitch of a note number (69 is A at 440 Hz).
float noteHz(int note);

// A tone with a quick attack and a release of a third of it, refined by chaining.
class ToneBuilder {
public:
    ToneBuilder(Wave wave, float fromHz, float toHz, float start, float duration, float gain);
    ToneBuilder& attack(float seconds);
    ToneBuilder& release(float seconds);
    ToneBuilder& decay(float seconds);
    ToneBuilder& lowpass(float cornerHz);
    ToneBuilder& highpass(float cornerHz);
    ToneBuilder& duty(float share);
    ToneBuilder& pitchGlide();
    ToneBuilder& vibrato(float rateHz, float semitones);
    operator Tone() const { return tone_; }  // NOLINT: builders read as tones in recipe lists

private:
    Tone tone_;
};

inline ToneBuilder tone(Wave wave, float fromHz, float toHz, float start, float duration, float gain) {
    return ToneBuilder(wave, fromHz, toHz, start, duration, gain);
}

// `more`, moved `offset` seconds later, appended to `to`.
void append(Recipe& to, const Recipe& more, float offset = 0.0f);

// Drums from noise and falling sines.
Recipe kick(float start, float gain);
Recipe snare(float start, float gain);
Recipe hat(float start, float gain, bool open = false);
Recipe tom(float start, float fromHz, float gain);

// Rising notes, each ringing a little past the next: chimes and jingles.
Recipe chime(const std::vector<int>& notes, float step, Wave wave, float gain, float ring = 2.0f);

// One music loop on a grid of bars of four beats, each of four steps. Patterns are strings of one
// character per step (16 a bar; shorter ones repeat), so a part reads like a tracker row.
class Score {
public:
    struct Chord {
        int root;        // note number of the chord's root, in the bass's octave
        bool minor = true;
        bool seventh = false;
    };

    Score(float bpm, std::vector<Chord> bars);

    float step() const { return step_; }
    int bars() const { return static_cast<int>(chords_.size()); }
    double length() const;
    // Seconds from the loop's start of step `s` of bar `bar`.
    float at(int bar, int s) const;
    // The chord's notes upward from its root, `octave` octaves up (third, fifth, seventh or octave).
    std::vector<int> chordNotes(int bar, int octave) const;

    // 'K' kick, 'k' soft kick, 'S' snare, 's' ghost snare, 'h' hat, 'o' open hat, 'T'/'t' high and
    // low tom, '.' nothing. `fill` replaces the pattern in the last bar.
    void drums(const std::string& pattern, const std::string& fill, float gain);
    // 'r' root, 'f' fifth, 'o' octave, 'm' the minor or major third, 'b' the seventh; '-' holds the
    // note before; '.' rests.
    void bass(const std::string& pattern, Wave wave, float gain, float cutoff);
    // Chord notes by index '0'..'4' (0 the root, 3 the seventh or octave, 4 the octave above), one
    // or two octaves over the bass; '-' holds, '.' rests.
    void arp(const std::string& pattern, int octave, Wave wave, float gain, float cutoff);
    // The whole chord held for the bar, soft edges.
    void pad(int octave, Wave wave, float gain, float cutoff);
    // A melody of note numbers by step ('.' rest, '-' hold) over the bars it covers, from `bar`.
    void melody(int bar, const std::vector<int>& notes, const std::string& rhythm, Wave wave, float gain,
                float cutoff);

    const Recipe& tones() const { return tones_; }

private:
    int noteOf(int bar, char c) const;
    // Each step's note start and length: a pattern character and the holds after it.
    template <typename Emit>
    void walk(const std::string& pattern, int barFrom, int barTo, Emit emit) const;

    float step_;
    std::vector<Chord> chords_;
    Recipe tones_;
};

}  // namespace SoundRecipes
