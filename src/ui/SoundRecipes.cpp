/*
 * Turns note numbers and pattern strings into flat lists of tones, each with a start time in
 * seconds. The drum and chime functions return such lists, and append shifts and joins them. A
 * Score fixes its step length and chords when built; its part methods then add tones to one shared
 * list, so they may be called in any order, and calling one twice layers it. Bass, arpeggio and
 * melody read their patterns through walk, while drums and pad go through the bars themselves.
 */
#include "ui/SoundRecipes.h"

#include <algorithm>
#include <cmath>

namespace SoundRecipes {

float noteHz(int note) {
    // Twelve semitones double the frequency: note 81 gives 880 Hz and note 57 gives 220 Hz.
    return 440.0f * std::exp2(static_cast<float>(note - 69) / 12.0f);
}

ToneBuilder::ToneBuilder(Wave wave, float fromHz, float toHz, float start, float duration, float gain) {
    tone_.wave = wave;
    tone_.startHz = fromHz;
    tone_.endHz = toHz;
    tone_.start = start;
    tone_.duration = duration;
    tone_.gain = gain;
    // The quarter-length cap keeps the attack from swallowing a very short tone: 0.012 s gets
    // 0.003 s instead of 0.005 s.
    tone_.attack = std::min(0.005f, duration * 0.25f);
    tone_.release = duration * 0.3f;
}

// Each setter overwrites its field, the constructor's defaults included, so the last call for a
// field wins.
ToneBuilder& ToneBuilder::attack(float seconds) {
    tone_.attack = seconds;
    return *this;
}
ToneBuilder& ToneBuilder::release(float seconds) {
    tone_.release = seconds;
    return *this;
}
ToneBuilder& ToneBuilder::decay(float seconds) {
    tone_.decay = seconds;
    return *this;
}
ToneBuilder& ToneBuilder::lowpass(float cornerHz) {
    tone_.lowpassHz = cornerHz;
    return *this;
}
ToneBuilder& ToneBuilder::highpass(float cornerHz) {
    tone_.highpassHz = cornerHz;
    return *this;
}
ToneBuilder& ToneBuilder::duty(float share) {
    tone_.duty = share;
    return *this;
}
ToneBuilder& ToneBuilder::pitchGlide() {
    tone_.pitchGlide = true;
    return *this;
}
ToneBuilder& ToneBuilder::vibrato(float rateHz, float semitones) {
    tone_.vibratoHz = rateHz;
    tone_.vibratoDepth = semitones;
    return *this;
}

// Each tone is copied before it is shifted, so `more` stays as it was. The two lists must be
// different vectors, since growing `to` may move the storage being read.
void append(Recipe& to, const Recipe& more, float offset) {
    for (Tone t : more) {
        t.start += offset;
        to.push_back(t);
    }
}

Recipe kick(float start, float gain) {
    return {tone(Wave::Sine, 150, 42, start, 0.32f, gain).attack(0.001f).decay(0.11f).release(0.06f).pitchGlide(),
            // The beater's click, so the kick cuts through a bass line.
            tone(Wave::Noise, 1, 1, start, 0.012f, gain * 0.35f).attack(0.0005f).lowpass(3500).release(0.006f)};
}

Recipe snare(float start, float gain) {
    return {tone(Wave::Noise, 1, 1, start, 0.2f, gain).attack(0.001f).decay(0.055f).highpass(1200).lowpass(9000),
            tone(Wave::Triangle, 230, 170, start, 0.09f, gain * 0.55f).attack(0.001f).decay(0.035f)};
}

Recipe hat(float start, float gain, bool open) {
    const float length = open ? 0.26f : 0.05f;
    return {tone(Wave::Noise, 1, 1, start, length, gain)
                .attack(0.0005f)
                .decay(open ? 0.09f : 0.014f)
                .highpass(7500)
                .release(length * 0.3f)};
}

Recipe tom(float start, float fromHz, float gain) {
    return {tone(Wave::Sine, fromHz, fromHz * 0.62f, start, 0.3f, gain).attack(0.001f).decay(0.1f).pitchGlide(),
            tone(Wave::Noise, 1, 1, start, 0.03f, gain * 0.2f).attack(0.0005f).lowpass(2500)};
}

Recipe chime(const std::vector<int>& notes, float step, Wave wave, float gain, float ring) {
    Recipe out;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const float hz = noteHz(notes[i]);
        // Notes start `step` apart but last `step * ring`: with 0.05 and 2.5, each lasts 0.125 s
        // and overlaps the next two.
        out.push_back(tone(wave, hz, hz, static_cast<float>(i) * step, step * ring, gain)
                          .attack(0.002f)
                          .decay(step * ring * 0.45f)
                          .release(step * 0.8f));
    }
    return out;
}

// ---------------------------------------------------------------- the score

namespace {
constexpr int kStepsPerBar = 16;
}

// A beat is 60 / bpm seconds and a step a quarter of it: 120 bpm gives 0.125 s. The tempo must be
// above zero.
Score::Score(float bpm, std::vector<Chord> bars) : step_(60.0f / bpm / 4.0f), chords_(std::move(bars)) {}

double Score::length() const {
    // Built on the same step as at(), so the loop ends where one more bar would begin. Eight bars
    // at 150 bpm are 128 steps of 0.1 s, or 12.8 s.
    return static_cast<double>(step_) * kStepsPerBar * static_cast<double>(chords_.size());
}

float Score::at(int bar, int s) const {
    return static_cast<float>(bar * kStepsPerBar + s) * step_;
}

std::vector<int> Score::chordNotes(int bar, int octave) const {
    // Bars past the end wrap round to the first chords. The list must not be empty, as its size is
    // the divisor.
    const Chord& c = chords_[static_cast<std::size_t>(bar) % chords_.size()];
    const int r = c.root + 12 * octave, third = c.minor ? 3 : 4;
    // There are five notes either way. A minor chord on 33, three octaves up, gives 69, 72, 76,
    // 81, 84; with the seventh it gives 69, 72, 76, 79, 81.
    return {r, r + third, r + 7, c.seventh ? r + 10 : r + 12, c.seventh ? r + 12 : r + 12 + third};
}

int Score::noteOf(int bar, char c) const {
    const Chord& chord = chords_[static_cast<std::size_t>(bar) % chords_.size()];
    switch (c) {
        case 'f':
            return chord.root + 7;
        case 'o':
            return chord.root + 12;
        case 'm':
            return chord.root + (chord.minor ? 3 : 4);
        case 'b':
            return chord.root + 10;
        // 'r' lands here, and so does any character not listed above.
        default:
            return chord.root;
    }
}

template <typename Emit>
void Score::walk(const std::string& pattern, int barFrom, int barTo, Emit emit) const {
    if (pattern.empty()) return;
    const int first = barFrom * kStepsPerBar, last = barTo * kStepsPerBar;
    // Counted from the first bar walked, so a pattern starts afresh there and not at the loop's
    // start.
    const auto charAt = [&](int g) { return pattern[static_cast<std::size_t>(g - first) % pattern.size()]; };
    for (int g = first; g < last; ++g) {
        const char c = charAt(g);
        // Holds were already counted into the note before them. A hold that follows a rest or
        // opens the range sounds nothing.
        if (c == '.' || c == '-') continue;
        // Holds run on across bar lines and pattern repeats, but stop at the range's end. "r---"
        // at the start of a longer pattern gives a length of 4 if a new note or a rest follows.
        int length = 1;
        while (g + length < last && charAt(g + length) == '-') ++length;
        emit(g / kStepsPerBar, g % kStepsPerBar, c, length);
    }
}

void Score::drums(const std::string& pattern, const std::string& fill, float gain) {
    for (int bar = 0; bar < bars(); ++bar) {
        // An empty fill leaves the last bar on the normal pattern; an empty pattern with a fill
        // plays in the last bar alone.
        const std::string& p = bar == bars() - 1 && !fill.empty() ? fill : pattern;
        if (p.empty()) continue;
        for (int s = 0; s < kStepsPerBar; ++s) {
            const float t = at(bar, s);
            // The index restarts with each bar, so characters past the sixteenth are not reached.
            switch (p[static_cast<std::size_t>(s) % p.size()]) {
                case 'K':
                    append(tones_, kick(t, gain * 0.5f));
                    break;
                case 'k':
                    append(tones_, kick(t, gain * 0.3f));
                    break;
                case 'S':
                    append(tones_, snare(t, gain * 0.4f));
                    break;
                case 's':
                    append(tones_, snare(t, gain * 0.14f));
                    break;
                case 'h':
                    append(tones_, hat(t, gain * 0.12f));
                    break;
                case 'o':
                    append(tones_, hat(t, gain * 0.1f, true));
                    break;
                case 'T':
                    append(tones_, tom(t, 190, gain * 0.4f));
                    break;
                case 't':
                    append(tones_, tom(t, 120, gain * 0.45f));
                    break;
                default:
                    break;
            }
        }
    }
}

void Score::bass(const std::string& pattern, Wave wave, float gain, float cutoff) {
    walk(pattern, 0, bars(), [&](int bar, int s, char c, int length) {
        // The tone lasts 92% of its steps, which leaves a small gap between repeated notes.
        const float f = noteHz(noteOf(bar, c)), d = static_cast<float>(length) * step_;
        tones_.push_back(
            tone(wave, f, f, at(bar, s), d * 0.92f, gain).attack(0.004f).decay(0.25f + d * 0.5f).release(0.03f).lowpass(cutoff));
    });
}

void Score::arp(const std::string& pattern, int octave, Wave wave, float gain, float cutoff) {
    walk(pattern, 0, bars(), [&](int bar, int s, char c, int length) {
        // Keeps the index inside the five chord notes; any other character is silent.
        if (c < '0' || c > '4') return;
        const float f = noteHz(chordNotes(bar, octave)[static_cast<std::size_t>(c - '0')]);
        const float d = static_cast<float>(length) * step_;
        tones_.push_back(tone(wave, f, f, at(bar, s), d * 0.9f, gain)
                             .attack(0.003f)
                             .decay(0.12f + d * 0.3f)
                             .release(0.03f)
                             .duty(0.25f)
                             .lowpass(cutoff));
    });
}

void Score::pad(int octave, Wave wave, float gain, float cutoff) {
    const float bar = step_ * kStepsPerBar;
    for (int b = 0; b < bars(); ++b) {
        const auto notes = chordNotes(b, octave);
        // Only root, third and fifth sound, so a chord's seventh is left to the other parts.
        for (std::size_t i = 0; i < 3; ++i) {
            const float f = noteHz(notes[i]);
            // A hair of vibrato, out of step from voice to voice, keeps a held chord alive.
            tones_.push_back(tone(wave, f, f, at(b, 0), bar, gain)
                                 .attack(bar * 0.15f)
                                 .release(bar * 0.2f)
                                 .lowpass(cutoff)
                                 .vibrato(4.5f + static_cast<float>(i) * 0.7f, 0.06f));
        }
    }
}

void Score::melody(int bar, const std::vector<int>& notes, const std::string& rhythm, Wave wave, float gain,
                   float cutoff) {
    std::size_t next = 0;
    // Rounded up to whole bars and filled with rests: 20 characters become 32. Without the
    // filling, walk would repeat the rhythm's opening in the rest of the last bar.
    const int barsCovered = (static_cast<int>(rhythm.size()) + kStepsPerBar - 1) / kStepsPerBar;
    const std::string covered = rhythm + std::string(static_cast<std::size_t>(barsCovered * kStepsPerBar) - rhythm.size(), '.');
    walk(covered, bar, std::min(bars(), bar + barsCovered), [&](int b, int s, char, int length) {
        // Any character but a rest or hold takes the next note. Once the notes run out, the
        // remaining ones are silent.
        if (next >= notes.size()) return;
        const float f = noteHz(notes[next++]), d = static_cast<float>(length) * step_;
        tones_.push_back(tone(wave, f, f, at(b, s), d * 0.95f, gain)
                             .attack(0.01f)
                             .decay(0.3f + d)
                             .release(0.05f)
                             .duty(0.3f)
                             .lowpass(cutoff)
                             .vibrato(5.5f, d > 0.3f ? 0.15f : 0.0f));
    });
}

}  // namespace SoundRecipes
