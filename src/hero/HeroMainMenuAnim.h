#pragma once
#include "platform/core/Component.h"

namespace zb {
class StateAnimator;
}

// The chosen hero standing in the main menu. It waits half a second so the menu has settled
// before the hero makes an entrance.
class HeroMainMenuAnim : public zb::Component {
public:
    static constexpr float kDelay = 0.5f;
    static constexpr float kScale = 45.0f;

    zb::Ref<zb::StateAnimator> brakkon;
    zb::Ref<zb::StateAnimator> princessDark;
    zb::Ref<zb::StateAnimator> player;

    void start() override;

private:
    zb::Routine enter();
};
