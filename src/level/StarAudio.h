#pragma once
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace zb {
class AudioSource;
}

// The sound side of the result screen's opening animation: its events ring each star as it lands
// and, at the end, let the buttons work.
class StarAudio : public zb::Component {
public:
    zb::Ref<zb::AudioSource> _audio;
    std::shared_ptr<const zb::AudioClip> star1;
    std::shared_ptr<const zb::AudioClip> star2;
    std::shared_ptr<const zb::AudioClip> star3;

    // The clip of star 1, 2 or 3; other numbers play nothing.
    void playAudio(int num);
    // The end of the victory animation: the result's buttons react from now on, the level-up
    // check runs, and the star rules are explained once outside the main menu.
    void activeClick();
};
