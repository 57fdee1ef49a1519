#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace zb {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      rate_(sampleRate > 0 ? sampleRate : kDefaultRate) {
    duration_ = static_cast<float>(samples_.size()) / static_cast<float>(rate_);
}

AudioClip::AudioClip(std::string name, std::vector<Tone> recipe, int sampleRate)
    : name_(std::move(name)), recipe_(std::move(recipe)), rate_(sampleRate > 0 ? sampleRate : kDefaultRate) {
    for (const Tone& t : recipe_) duration_ = std::max(duration_, t.start + std::max(0.0f, t.duration));
}

std::shared_ptr<const AudioClip> AudioClip::fromSamples(std::string name, std::vector<float> samples,
                                                        int sampleRate) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples), sampleRate);
}

std::shared_ptr<const AudioClip> AudioClip::synth(std::string name, std::vector<Tone> recipe,
                                                  int sampleRate) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(recipe), sampleRate);
}

std::vector<float> AudioClip::render() const {
    if (recipe_.empty()) return samples_;
    const double rate = rate_;
    std::vector<float> out(static_cast<std::size_t>(std::ceil(duration_ * rate)), 0.0f);
    constexpr double kTau = 6.283185307179586;
    std::uint32_t noise = 0x9e3779b9u;
    for (const Tone& t : recipe_) {
        const auto first = static_cast<std::size_t>(std::max(0.0, t.start * rate));
        const auto count = static_cast<std::size_t>(std::max(0.0, t.duration * rate));
        double phase = 0.0;  // in cycles
        for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
            const double u = count > 1 ? static_cast<double>(i) / static_cast<double>(count - 1) : 0.0;
            const double hz = t.startHz + (t.endHz - t.startHz) * u;
            phase += hz / rate;
            const double p = phase - std::floor(phase);
            double v = 0.0;
            switch (t.wave) {
                case Wave::Sine:
                    v = std::sin(kTau * p);
                    break;
                case Wave::Square:
                    v = p < 0.5 ? 1.0 : -1.0;
                    break;
                case Wave::Triangle:
                    v = 4.0 * std::abs(p - 0.5) - 1.0;
                    break;
                case Wave::Saw:
                    v = 2.0 * p - 1.0;
                    break;
                case Wave::Noise:
                    noise = noise * 1664525u + 1013904223u;
                    v = static_cast<double>(noise >> 8) / 8388608.0 - 1.0;
                    break;
            }
            const double at = static_cast<double>(i) / rate, left = t.duration - at;
            double env = 1.0;
            if (t.attack > 0.0f && at < t.attack) env = at / t.attack;
            if (t.release > 0.0f && left < t.release) env = std::min(env, std::max(0.0, left / t.release));
            out[first + i] += static_cast<float>(v * env * t.gain);
        }
    }
    for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
    return out;
}

}  // namespace zb
