#include "ui/SoundBank.h"

#include <initializer_list>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "ui/SoundManager.h"

namespace SoundBank {

namespace {
// A group is in when its first clip is: scenes call these freely, and a fresh back end (a new test
// case, the window's) starts empty.
template <typename Register>
void once(const char* marker, Register add) {
    if (zb::AudioBackend::current().clip(marker)) return;
    add();
}

// Music loops are the long renders: a back end that renders may start on them now, off the game
// thread, so a wave's new track does not stall the frame it starts on.
void prepareAhead(std::initializer_list<const char*> names) {
    auto& audio = zb::AudioBackend::current();
    for (const char* name : names) audio.prepare(audio.clip(name));
}

}  // namespace

void registerMusic() {
    once("MenuMusic", registerMusicClips);
}

void registerMenuSounds() {
    once("ButtonClick", registerUiClips);
    registerMusic();
    prepareAhead({"MenuMusic"});
}

void registerPickupSounds() {
    once("CoinPickup", registerPickupClips);
}

void registerFightSounds() {
    once("HeroPunch", registerFightClips);
    registerPickupSounds();
    registerMusic();
    prepareAhead({"BattleMusic1", "BattleMusic2", "BattleMusic3", "BossComing", "DyingOutMusic"});
}

void registerResultSounds() {
    once("ResultVictory", registerJingleClips);
}

void registerAll() {
    registerMenuSounds();
    registerFightSounds();
    registerResultSounds();
}

const std::vector<std::string>& loopNames() {
    static const std::vector<std::string> names = {"MenuMusic",   "BattleMusic1", "BattleMusic2",  "BattleMusic3",
                                                   "BossComing",  "DyingOutMusic", "Footsteps",    "PetLaser",
                                                   "ProjectileHum"};
    return names;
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
