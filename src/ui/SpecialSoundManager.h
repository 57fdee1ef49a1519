#pragma once
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

// The shop's sound player: a few interface sounds at the stored sound volume.
class SpecialSoundManager : public zb::Component {
public:
    // The one of the loaded scenes, found on first use; never creates one.
    static SpecialSoundManager* Instance();

    zb::Ref<zb::AudioSource> audioSource;
    std::shared_ptr<const zb::AudioClip> payGold;
    std::shared_ptr<const zb::AudioClip> payRuby;
    std::shared_ptr<const zb::AudioClip> popUpOpen;
    std::shared_ptr<const zb::AudioClip> buttonClick;
    std::shared_ptr<const zb::AudioClip> payPurchaser;

    // "PayGold", "PayRuby", "PopUpOpen", "ButtonClick" and "PayPurchaser" (which sounds the click);
    // other names play nothing.
    void playAudio(const std::string& name);

    static void restoreInitialValues() { instance_.reset(); }

private:
    static inline zb::Ref<SpecialSoundManager> instance_;
};
