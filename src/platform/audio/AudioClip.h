#pragma once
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
    // release inside its own span.
    struct Tone {
        Wave wave = Wave::Sine;
        float startHz = 440.0f;
        float endHz = 440.0f;
        float start = 0.0f;     // seconds from the clip's start
        float duration = 0.1f;  // seconds
        float gain = 0.5f;
        float attack = 0.005f;
        float release = 0.05f;
    };

    static constexpr int kDefaultRate = 44100;

    AudioClip(std::string name, std::vector<float> samples, int sampleRate = kDefaultRate);
    AudioClip(std::string name, std::vector<Tone> recipe, int sampleRate = kDefaultRate);

    static std::shared_ptr<const AudioClip> fromSamples(std::string name, std::vector<float> samples,
                                                        int sampleRate = kDefaultRate);
    static std::shared_ptr<const AudioClip> synth(std::string name, std::vector<Tone> recipe,
                                                  int sampleRate = kDefaultRate);

    const std::string& name() const { return name_; }
    int sampleRate() const { return rate_; }
    float duration() const { return duration_; }
    bool isSynthesised() const { return !recipe_.empty(); }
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
};

}  // namespace zb
