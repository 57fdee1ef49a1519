#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace zb {
class AudioSource;
class Canvas;
class Slider;
class StateAnimator;
}  // namespace zb
class GameManager;

// The pause popup of a level: game time stops while it is open; its sliders set the two volumes.
// RESTART plays the level again on the same terms as starting it (its energy is paid again, and a
// short bar refuses with the not-enough-energy message); LEAVE LEVEL goes home as the level's home
// button does.
class GamePausePopup : public zb::Component {
public:
    zb::Ref<zb::StateAnimator> _animator;
    zb::Ref<zb::Slider> sliderSound;
    zb::Ref<zb::Slider> sliderMusic;
    zb::Ref<zb::AudioSource> bgAudio;
    zb::Ref<GameManager> _gamemanager;

    // The end of the opening animation.
    void pauseGame();
    // The end of the closing animation.
    void gameResume();
    void btnResume();
    // False when refused (not enough energy) or when the level is already being left.
    bool btnRestart();
    void btnLeave();
    // What a restart costs in the mode being played.
    static int restartCost();
    void onSoundChange();
    void onMusicChange();

    void onEnable() override;

private:
    bool closing_ = false;
    bool leaving_ = false;
};
