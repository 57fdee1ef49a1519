#pragma once
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

// The menu's sound player: interface sounds by name on the effect source, and the menu music,
// both at the stored volumes.
class SoundManager : public zb::Component {
public:
    // Set when created; empty once it is gone.
    static inline zb::Ref<SoundManager> Instance;

    zb::Ref<zb::AudioSource> bgAudioSource;
    zb::Ref<zb::AudioSource> audioSource;
    std::shared_ptr<const zb::AudioClip> payGold;
    std::shared_ptr<const zb::AudioClip> payRuby;
    std::shared_ptr<const zb::AudioClip> popUpOpen;
    std::shared_ptr<const zb::AudioClip> payPurchaser;
    std::shared_ptr<const zb::AudioClip> buttonClick;
    std::shared_ptr<const zb::AudioClip> back;
    std::shared_ptr<const zb::AudioClip> unlock;
    // The effect volume in force.
    float volume = 0.0f;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;

    // "ButtonClick", "PayGold", "PayRuby", "PayPurchaser", "PopUpOpen", "Unlock", "Back"; other names,
    // and names whose clip is missing, play nothing.
    void playAudio(const std::string& name);
    void playAudioWithRefresh(const std::string& name);
    // The same on the scene's player, when it has one (a level and the tests may have none).
    static void play(const std::string& name) {
        if (SoundManager* s = Instance.get()) s->playAudio(name);
    }

private:
    void readVolumes();
    zb::Event<>::Id volumeListener_ = 0;
};
