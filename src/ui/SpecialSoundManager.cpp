/*
 * Turns a sound's name into one of the clips the component holds and plays it once on its audio
 * source, reading the volume from the preference store on each call.
 */
#include "ui/SpecialSoundManager.h"

#include "platform/core/FindInstance.h"
#include "platform/store/PrefStore.h"

SpecialSoundManager* SpecialSoundManager::Instance() {
    return zb::findInstance(instance_);
}

void SpecialSoundManager::playAudio(const std::string& name) {
    const float volume = zb::PrefStore::get().getFloat("SOUND_VOLUME");
    std::shared_ptr<const zb::AudioClip> clip;
    if (name == "PayGold") {
        clip = payGold;
    } else if (name == "PayRuby") {
        clip = payRuby;
    } else if (name == "PopUpOpen") {
        clip = popUpOpen;
    } else if (name == "ButtonClick" || name == "PayPurchaser") {
        clip = buttonClick;
    }
    auto* source = audioSource.get();
    // An unknown name leaves the clip null, just like a clip that was not assigned, so both end
    // here silently.
    if (!clip || !source) return;
    source->playOneShot(clip, volume);
}
