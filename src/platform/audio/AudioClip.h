#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zb {

// A sound by name: recorded samples (mono, -1..1), or a recipe of tones that the desktop back end
// renders at start, since the game ships no sound files. Headless runs never render anything: they
// only need the name and the duration.
class AudioClip {
public:
    enum class Wave : std::uint8_t { Sine, Square, Triangle, Saw, Noise };
    // One voice of a recipe: a wave gliding from one frequency to another, with a linear attack and
    // release inside its own span. The fields after `release` shape it further; their defaults leave
    // the plain tone.
    struct Tone {
        Wave wave = Wave::Sine;
        float startHz = 440.0f;
        float endHz = 440.0f;
        float start = 0.0f;     // seconds from the clip's start
        float duration = 0.1f;  // seconds
        float gain = 0.5f;
        float attack = 0.005f;
        float release = 0.05f;
        // After the attack the level falls by e every `decay` seconds (0: it holds): plucks and drums.
        float decay = 0.0f;
        // One-pole filters, 0 for none. Noise through a low-pass is a rumble, through a high-pass a hiss.
        float lowpassHz = 0.0f;
        float highpassHz = 0.0f;
        // The share of each cycle a square spends high: thinner and brighter away from a half.
        float duty = 0.5f;
        // Glides evenly in pitch rather than in hertz: a kick's drop, a siren's rise.
        bool pitchGlide = false;
        // A wobble of the pitch, `vibratoDepth` semitones either way at `vibratoHz`.
        float vibratoHz = 0.0f;
        float vibratoDepth = 0.0f;
    };

    static constexpr int kDefaultRate = 44100;

    AudioClip(std::string name, std::vector<float> samples, int sampleRate = kDefaultRate);
    AudioClip(std::string name, std::vector<Tone> recipe, int sampleRate = kDefaultRate);
    // A recipe made to loop, exactly `loopSeconds` long: whatever sounds past the end carries on from
    // the start, so the seam is as smooth as any other moment of the music.
    AudioClip(std::string name, std::vector<Tone> recipe, double loopSeconds, int sampleRate);

    static std::shared_ptr<const AudioClip> fromSamples(std::string name, std::vector<float> samples,
                                                        int sampleRate = kDefaultRate);
    static std::shared_ptr<const AudioClip> synth(std::string name, std::vector<Tone> recipe,
                                                  int sampleRate = kDefaultRate);
    static std::shared_ptr<const AudioClip> synthLoop(std::string name, std::vector<Tone> recipe,
                                                      double loopSeconds, int sampleRate = kDefaultRate);

    const std::string& name() const { return name_; }
    int sampleRate() const { return rate_; }
    float duration() const { return duration_; }
    bool isSynthesised() const { return !recipe_.empty(); }
    // Made with synthLoop: its end runs on into its start.
    bool isSeamlessLoop() const { return loopSamples_ > 0; }
    const std::vector<Tone>& recipe() const { return recipe_; }

    // The clip's samples: the recorded ones, or the recipe rendered (same every time: noise comes from
    // a generator of its own, never from the game's random source, so sound never changes a replay).
    std::vector<float> render() const;

private:
    std::string name_;
    std::vector<float> samples_;
    std::vector<Tone> recipe_;
    int rate_;
    float duration_ = 0.0f;
    std::size_t loopSamples_ = 0;  // a seamless loop's exact length
};

}  // namespace zb
