#include "level/FightSounds.h"

#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"

namespace FightSounds {

namespace {
using Tone = zb::AudioClip::Tone;
using Wave = zb::AudioClip::Wave;

Tone tone(Wave w, float from, float to, float start, float dur, float gain) {
    Tone t;
    t.wave = w;
    t.startHz = from;
    t.endHz = to;
    t.start = start;
    t.duration = dur;
    t.gain = gain;
    t.release = dur * 0.5f;
    return t;
}

// A thud: a falling low tone under a burst of noise.
std::vector<Tone> hit(float low, float dur, float gain) {
    return {tone(Wave::Sine, low * 2.0f, low, 0.0f, dur, gain), tone(Wave::Noise, 1.0f, 1.0f, 0.0f, dur * 0.5f, gain * 0.6f)};
}

std::vector<Tone> whoosh(float from, float to, float dur) {
    return {tone(Wave::Noise, 1.0f, 1.0f, 0.0f, dur, 0.25f), tone(Wave::Saw, from, to, 0.0f, dur, 0.12f)};
}

std::vector<Tone> cry(float from, float to, float dur) {
    return {tone(Wave::Square, from, to, 0.0f, dur, 0.18f), tone(Wave::Triangle, from * 1.5f, to * 1.5f, 0.0f, dur, 0.1f)};
}

std::vector<Tone> arpeggio(std::vector<float> notes, float step, Wave w, float gain) {
    std::vector<Tone> out;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        out.push_back(tone(w, notes[i], notes[i], static_cast<float>(i) * step, step * 1.6f, gain));
    }
    return out;
}

// A driving loop for the waves: a bass line and a beat, `bars` bars of two seconds.
std::vector<Tone> battleLoop(float root, int bars, float tension) {
    std::vector<Tone> out;
    for (int bar = 0; bar < bars; ++bar) {
        const float t0 = static_cast<float>(bar) * 2.0f;
        const float r = root * (bar % 2 == 0 ? 1.0f : tension);
        for (int beat = 0; beat < 8; ++beat) {
            const float t = t0 + static_cast<float>(beat) * 0.25f;
            out.push_back(tone(Wave::Square, r, r, t, 0.2f, 0.12f));
            if (beat % 2 == 0) out.push_back(tone(Wave::Noise, 1.0f, 1.0f, t, 0.06f, 0.15f));
        }
        out.push_back(tone(Wave::Triangle, r * 2.0f, r * 2.0f, t0, 2.0f, 0.08f));
    }
    return out;
}

void add(zb::AudioBackend& audio, const std::string& name, std::vector<Tone> recipe) {
    audio.registerClip(zb::AudioClip::synth(name, std::move(recipe)));
}
}  // namespace

void registerAll() {
    auto& audio = zb::AudioBackend::current();
    if (audio.clip("HeroPunch")) return;
    add(audio, "HeroPunch", whoosh(600, 300, 0.12f));
    add(audio, "HeroSlash", whoosh(1200, 500, 0.14f));
    add(audio, "HeroCombo", hit(90, 0.35f, 0.6f));
    add(audio, "HeroJump", {tone(Wave::Sine, 300, 600, 0, 0.15f, 0.3f)});
    add(audio, "HeroSpin", whoosh(400, 900, 0.3f));
    add(audio, "HeroStart", arpeggio({392, 523, 659}, 0.08f, Wave::Square, 0.2f));
    add(audio, "HeroAwk", arpeggio({262, 330, 392, 523, 659, 784}, 0.07f, Wave::Saw, 0.2f));
    add(audio, "HeroHurt1", cry(320, 220, 0.2f));
    add(audio, "HeroHurt2", cry(300, 180, 0.22f));
    add(audio, "HeroHurt3", cry(350, 240, 0.18f));
    add(audio, "HeroDie", cry(300, 90, 0.9f));
    add(audio, "PrincessHurt1", cry(620, 440, 0.18f));
    add(audio, "PrincessHurt2", cry(580, 400, 0.2f));
    add(audio, "PrincessHurt3", cry(660, 470, 0.16f));
    add(audio, "PrincessDie", cry(600, 200, 0.9f));
    add(audio, "PunchImpact", hit(70, 0.15f, 0.5f));
    add(audio, "Footsteps", {tone(Wave::Noise, 1, 1, 0, 0.05f, 0.1f), tone(Wave::Noise, 1, 1, 0.3f, 0.05f, 0.1f)});
    add(audio, "BrakkonSkill1", whoosh(500, 200, 0.5f));
    add(audio, "BrakkonSkill2", hit(60, 0.4f, 0.5f));
    add(audio, "BrakkonSkill3", {tone(Wave::Saw, 200, 1200, 0, 0.8f, 0.25f), tone(Wave::Noise, 1, 1, 0, 0.8f, 0.1f)});
    add(audio, "BrakkonSkill4", hit(40, 1.0f, 0.7f));
    add(audio, "PrincessSkill1", whoosh(1400, 600, 0.4f));
    add(audio, "PrincessSkill2", whoosh(900, 1800, 0.5f));
    add(audio, "PrincessSkill3", arpeggio({880, 1175, 1397}, 0.1f, Wave::Triangle, 0.25f));
    add(audio, "PrincessSkill4", {tone(Wave::Saw, 150, 1500, 0, 1.2f, 0.25f), tone(Wave::Noise, 1, 1, 0.2f, 1.0f, 0.15f)});
    add(audio, "EnemyPunch", hit(110, 0.15f, 0.4f));
    add(audio, "EnemySlash", whoosh(900, 300, 0.18f));
    add(audio, "EnemyDie", cry(200, 60, 0.6f));
    add(audio, "EnemySkill", {tone(Wave::Saw, 120, 60, 0, 0.5f, 0.3f), tone(Wave::Noise, 1, 1, 0, 0.3f, 0.2f)});
    add(audio, "BossRoar", {tone(Wave::Saw, 90, 50, 0, 1.0f, 0.35f), tone(Wave::Square, 140, 70, 0, 1.0f, 0.15f)});
    add(audio, "BossExplosion", hit(45, 0.8f, 0.7f));
    add(audio, "BossLaser", {tone(Wave::Square, 1500, 300, 0, 0.25f, 0.2f)});
    add(audio, "PetCall", arpeggio({784, 988, 1175}, 0.09f, Wave::Sine, 0.3f));
    add(audio, "PetLaser", {tone(Wave::Saw, 600, 620, 0, 2.0f, 0.12f), tone(Wave::Sine, 1200, 1240, 0, 2.0f, 0.08f)});
    add(audio, "CoinPickup", arpeggio({1568, 2093}, 0.05f, Wave::Sine, 0.3f));
    add(audio, "BattleMusic1", battleLoop(110.0f, 4, 1.335f));
    add(audio, "BattleMusic2", battleLoop(123.5f, 4, 1.26f));
    add(audio, "BattleMusic3", battleLoop(130.8f, 4, 1.5f));
    add(audio, "BossComing", battleLoop(98.0f, 4, 1.06f));
    add(audio, "DyingOutMusic", battleLoop(82.4f, 4, 1.19f));
}

}  // namespace FightSounds
