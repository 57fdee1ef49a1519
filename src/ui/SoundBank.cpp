#include "ui/SoundBank.h"

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "ui/SoundManager.h"

namespace SoundBank {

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
    return t;
}

// A slow two-chord loop under the menus.
std::vector<Tone> menuMusic() {
    std::vector<Tone> out;
    const float roots[] = {220.0f, 174.6f, 196.0f, 164.8f};
    for (int bar = 0; bar < 4; ++bar) {
        const float t = static_cast<float>(bar) * 2.0f;
        const float r = roots[bar];
        out.push_back(tone(Wave::Triangle, r, r, t, 2.0f, 0.18f));
        out.push_back(tone(Wave::Sine, r * 1.5f, r * 1.5f, t, 2.0f, 0.10f));
        out.push_back(tone(Wave::Sine, r * 2.0f, r * 2.0f, t + 1.0f, 1.0f, 0.06f));
    }
    return out;
}
}  // namespace

void registerMenuSounds() {
    auto& audio = zb::AudioBackend::current();
    if (audio.clip("ButtonClick")) return;
    audio.registerClip(zb::AudioClip::synth("ButtonClick", {tone(Wave::Square, 900, 700, 0, 0.04f, 0.25f)}));
    audio.registerClip(zb::AudioClip::synth(
        "PayGold", {tone(Wave::Sine, 1320, 1320, 0, 0.08f, 0.4f), tone(Wave::Sine, 1760, 1760, 0.07f, 0.12f, 0.4f)}));
    audio.registerClip(zb::AudioClip::synth(
        "PayRuby", {tone(Wave::Triangle, 1046, 1568, 0, 0.15f, 0.4f), tone(Wave::Sine, 2093, 2093, 0.1f, 0.15f, 0.3f)}));
    audio.registerClip(zb::AudioClip::synth(
        "PayPurchaser", {tone(Wave::Sine, 784, 784, 0, 0.1f, 0.4f), tone(Wave::Sine, 1046, 1046, 0.1f, 0.1f, 0.4f),
                         tone(Wave::Sine, 1568, 1568, 0.2f, 0.2f, 0.4f)}));
    audio.registerClip(zb::AudioClip::synth("PopUpOpen", {tone(Wave::Sine, 300, 700, 0, 0.12f, 0.3f)}));
    audio.registerClip(zb::AudioClip::synth(
        "Unlock", {tone(Wave::Triangle, 523, 523, 0, 0.08f, 0.35f), tone(Wave::Triangle, 659, 659, 0.08f, 0.08f, 0.35f),
                   tone(Wave::Triangle, 784, 784, 0.16f, 0.2f, 0.35f)}));
    audio.registerClip(zb::AudioClip::synth("Back", {tone(Wave::Square, 600, 350, 0, 0.08f, 0.2f)}));
    audio.registerClip(zb::AudioClip::synth("MenuMusic", menuMusic()));
}

SoundManager& addMenuPlayer(zb::GameObject& obj) {
    registerMenuSounds();
    auto& audio = zb::AudioBackend::current();
    auto& music = obj.addComponent<zb::AudioSource>();
    music.clip = audio.clip("MenuMusic");
    music.loop = true;
    music.playOnAwake = true;
    auto& fx = zb::GameObject::create("Effects", &obj)->addComponent<zb::AudioSource>();
    auto& sm = obj.addComponent<SoundManager>();
    sm.bgAudioSource = music.ref<zb::AudioSource>();
    sm.audioSource = fx.ref<zb::AudioSource>();
    sm.buttonClick = audio.clip("ButtonClick");
    sm.payGold = audio.clip("PayGold");
    sm.payRuby = audio.clip("PayRuby");
    sm.payPurchaser = audio.clip("PayPurchaser");
    sm.popUpOpen = audio.clip("PopUpOpen");
    sm.unlock = audio.clip("Unlock");
    sm.back = audio.clip("Back");
    return sm;
}

}  // namespace SoundBank
