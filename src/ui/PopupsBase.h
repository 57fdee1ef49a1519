#pragma once
#include "platform/anim/StateAnimator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

// Base of the animated popups: opens with "popupOpen" whenever it is enabled, and on close plays
// "popupClose" and hides `parrent` once the close animation has had its 0.3 s.
class PopupsBase : public zb::Component {
public:
    static constexpr float kCloseSeconds = 0.3f;

    zb::Ref<zb::StateAnimator> anim;
    // The object hidden when the popup closes (the popup's own object when unset).
    zb::Ref<zb::GameObject> parrent;
    // Plays the click sound (its clip) when the popup is closed.
    zb::Ref<zb::AudioSource> audioSource;

    void onEnable() override;
    virtual void onClose();
    void audioClick();

protected:
    // Brings the popup up: shows `parrent`, or, when it is still up (a close under way), calls off
    // the pending hide and opens again, so a popup shown again from its own close is not lost.
    void show();
    void playState(const std::string& state);

private:
    zb::GameObject* hiddenObject();
    // Waits in real time: popups are used while the game is paused at time scale 0.
    zb::Routine hideAfterClose();
    zb::RoutineHandle closing_;
};
