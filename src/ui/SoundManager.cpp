#include "ui/SoundManager.h"

#include "data/GameConfig.h"
#include "platform/store/PrefStore.h"
#include "ui/Setting.h"

namespace {

float storedVolume(const char* key) {
    auto& prefs = zb::PrefStore::get();
    // A first start plays at full volume rather than in silence.
    if (!prefs.hasKey(key)) prefs.setFloat(key, 1.0f);
    return prefs.getFloat(key);
}

}  // namespace

void SoundManager::awake() {
    Instance = ref<SoundManager>();
}

void SoundManager::onEnable() {
    volumeListener_ = Setting::onChangeVolume.subscribe([this] { readVolumes(); });
}

void SoundManager::onDisable() {
    Setting::onChangeVolume.unsubscribe(volumeListener_);
    volumeListener_ = 0;
}

void SoundManager::start() {
    readVolumes();
}

void SoundManager::readVolumes() {
    const float music = storedVolume("MUSIC_VOLUME");
    volume = storedVolume("SOUND_VOLUME");
    if (auto* bg = bgAudioSource.get()) bg->setVolume(music);
    // The menus' popups play at the tuning values, which a level sets only when it starts: without
    // this they would click in silence on a first start and miss every change made in the settings.
    GameConfig::musicVolume = music;
    GameConfig::soundVolume = volume;
}

void SoundManager::playAudio(const std::string& name) {
    std::shared_ptr<const zb::AudioClip> clip;
    float scale = 1.0f;
    if (name == "ButtonClick") {
        clip = buttonClick;
        scale = 0.8f;
    } else if (name == "PayGold") {
        clip = payGold;
    } else if (name == "PayRuby") {
        clip = payRuby;
    } else if (name == "PayPurchaser") {
        clip = payPurchaser;
    } else if (name == "PopUpOpen") {
        clip = popUpOpen;
        scale = 1.3f;
    } else if (name == "Unlock") {
        clip = unlock;
        scale = 2.0f;
    } else if (name == "Back") {
        clip = back;
    }
    auto* source = audioSource.get();
    if (!clip || !source) return;
    source->playOneShot(clip, scale * volume);
}

void SoundManager::playAudioWithRefresh(const std::string& name) {
    volume = zb::PrefStore::get().getFloat("SOUND_VOLUME");
    playAudio(name);
}
