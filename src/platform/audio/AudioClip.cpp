/*
 * Describes a sound as recorded samples or as a recipe of tones, and renders a recipe into samples
 * on request. The constructors settle rate and duration without rendering, so both can be read
 * cheaply. render() adds the tones one after another into a single buffer and limits the sum at
 * the end. A seamless loop differs in having a fixed length and in wrapping each tone's tail round
 * to the start.
 */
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
    // The latest end of any tone: one of 0.1 s at 0 and one of 0.2 s at 0.3 make 0.5 s.
    for (const Tone& t : recipe_) duration_ = std::max(duration_, t.start + std::max(0.0f, t.duration));
}

AudioClip::AudioClip(std::string name, std::vector<Tone> recipe, double loopSeconds, int sampleRate)
    : name_(std::move(name)), recipe_(std::move(recipe)), rate_(sampleRate > 0 ? sampleRate : kDefaultRate) {
    // Written as a negation so that NaN takes this branch too.
    if (!(loopSeconds > 0.0)) {
        // No length to loop over: an ordinary recipe, ending with its last tone.
        for (const Tone& t : recipe_) duration_ = std::max(duration_, t.start + std::max(0.0f, t.duration));
        return;
    }
    // Whole samples, so the clock of a looping source and the rendered loop agree.
    const double samples = std::max(1.0, std::round(loopSeconds * rate_));
    // At 44100 Hz, 0.50001 s is 22050.44 samples, kept as 22050, so the clip reports 0.5 s. The
    // minimum of one sample keeps isSeamlessLoop() true for tiny lengths.
    loopSamples_ = static_cast<std::size_t>(samples);
    duration_ = static_cast<float>(samples / rate_);
}

std::shared_ptr<const AudioClip> AudioClip::fromSamples(std::string name, std::vector<float> samples,
                                                        int sampleRate) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples), sampleRate);
}

std::shared_ptr<const AudioClip> AudioClip::synth(std::string name, std::vector<Tone> recipe,
                                                  int sampleRate) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(recipe), sampleRate);
}

std::shared_ptr<const AudioClip> AudioClip::synthLoop(std::string name, std::vector<Tone> recipe,
                                                      double loopSeconds, int sampleRate) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(recipe), loopSeconds, sampleRate);
}

namespace {

constexpr double kTau = 6.283185307179586;

// The share of the gap a one-pole filter closes each sample for a corner at `hz`.
double onePole(double hz, double rate) {
    // The cap holds the corner below half the sample rate and the share under 1. A 1000 Hz corner
    // at 44100 gives about 0.133.
    return 1.0 - std::exp(-kTau * std::min(hz, rate * 0.45) / rate);
}

}  // namespace

std::vector<float> AudioClip::render() const {
    if (recipe_.empty()) return samples_;
    const double rate = rate_;
    const bool seamless = loopSamples_ > 0;
    const std::size_t size = seamless ? loopSamples_ : static_cast<std::size_t>(std::ceil(duration_ * rate));
    std::vector<float> out(size, 0.0f);
    // An empty buffer must leave here, since the slot below is taken modulo its size.
    if (out.empty()) return out;
    // One generator runs on through all noise tones, so reordering them changes the rendered
    // sound.
    std::uint32_t noise = 0x9e3779b9u;
    for (const Tone& t : recipe_) {
        const auto first = static_cast<std::size_t>(std::max(0.0, t.start * rate));
        const auto count = static_cast<std::size_t>(std::max(0.0, t.duration * rate));
        // An ordinary clip ends with its last tone; a loop carries every tail round to its start.
        const std::size_t span = seamless ? count : std::min(count, first < size ? size - first : 0);
        const double steps = count > 1 ? static_cast<double>(count - 1) : 1.0;
        const bool ratio = t.pitchGlide && t.startHz > 0.0f && t.endHz > 0.0f;
        // Multiplying by this factor once per sample arrives at endHz on the tone's last sample.
        // Halfway from 400 to 100 Hz it gives 200, where the linear glide gives 250. Both ends
        // must be positive for a ratio to exist; otherwise the glide is linear.
        const double glideStep = ratio ? std::pow(static_cast<double>(t.endHz) / t.startHz, 1.0 / steps) : 1.0;
        // A factor of exactly 1 marks a tone without decay, which the envelope below tests for.
        const double decayStep = t.decay > 0.0f ? std::exp(-1.0 / (static_cast<double>(t.decay) * rate)) : 1.0;
        const double lowA = t.lowpassHz > 0.0f ? onePole(t.lowpassHz, rate) : 0.0;
        const double highA = t.highpassHz > 0.0f ? onePole(t.highpassHz, rate) : 0.0;
        // Keeps a square from sitting at one level for its whole cycle, which would be silence
        // with an offset.
        const double duty = std::clamp(static_cast<double>(t.duty), 0.01, 0.99);
        double phase = 0.0;  // in cycles
        double ratioHz = t.startHz, decayed = 1.0, low = 0.0, highLow = 0.0;
        // The vibrato's wobble turns by a fixed angle a sample: a rotation, not a sine per sample.
        const bool wobble = t.vibratoHz > 0.0f && t.vibratoDepth != 0.0f;
        const double turn = kTau * t.vibratoHz / rate, cosTurn = std::cos(turn), sinTurn = std::sin(turn);
        const double wobbleDepth = t.vibratoDepth / 12.0 * 0.6931471805599453;  // semitones, as a natural log
        double wobbleSin = 0.0, wobbleCos = 1.0;
        std::size_t slot = first % size;
        for (std::size_t i = 0; i < span; ++i) {
            const double u = count > 1 ? static_cast<double>(i) / steps : 0.0;
            double hz = ratio ? ratioHz : t.startHz + (t.endHz - t.startHz) * u;
            ratioHz *= glideStep;
            const double at = static_cast<double>(i) / rate, left = t.duration - at;
            if (wobble) {
                // exp of a few hundredths: three terms are exact to far below hearing.
                const double x = wobbleDepth * wobbleSin;
                hz *= 1.0 + x * (1.0 + x * (0.5 + x / 6.0));
                // The angle-sum formulas; the new sine waits in a temporary because the cosine
                // still needs the old one.
                const double nextSin = wobbleSin * cosTurn + wobbleCos * sinTurn;
                wobbleCos = wobbleCos * cosTurn - wobbleSin * sinTurn;
                wobbleSin = nextSin;
            }
            // Summing the phase keeps the wave continuous while hz changes; frequency times
            // elapsed time would jump.
            phase += hz / rate;
            const double p = phase - std::floor(phase);
            double v = 0.0;
            switch (t.wave) {
                case Wave::Sine:
                    v = std::sin(kTau * p);
                    break;
                case Wave::Square:
                    v = p < duty ? 1.0 : -1.0;
                    break;
                case Wave::Triangle:
                    v = 4.0 * std::abs(p - 0.5) - 1.0;
                    break;
                case Wave::Saw:
                    v = 2.0 * p - 1.0;
                    break;
                case Wave::Noise:
                    noise = noise * 1664525u + 1013904223u;
                    // The top 24 bits, scaled to run from -1 up to just under 1.
                    v = static_cast<double>(noise >> 8) / 8388608.0 - 1.0;
                    break;
            }
            if (lowA > 0.0) v = (low += lowA * (v - low));
            // Subtracting a low-passed copy leaves the highs. It follows the low-pass, so a tone
            // using both keeps a band between them.
            if (highA > 0.0) v -= (highLow += highA * (v - highLow));
            double env = 1.0;
            // decayed is not touched during the attack, so the decay starts from full level.
            if (t.attack > 0.0f && at < t.attack) {
                env = at / t.attack;
            } else if (decayStep < 1.0) {
                env = decayed;
                decayed *= decayStep;
            }
            // The release is a ceiling, not a factor: with 0.05 s of release and 0.01 s left the
            // level is at most 0.2, and a tone already quieter than that is unchanged.
            if (t.release > 0.0f && left < t.release) env = std::min(env, std::max(0.0, left / t.release));
            out[slot] += static_cast<float>(v * env * t.gain);
            if (++slot == size) slot = 0;
        }
    }
    // Limiting waits until every tone is in: 0.8 + 0.7 - 0.6 is 0.9, but clamping after the second
    // tone would leave 0.4.
    for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
    return out;
}

}  // namespace zb
