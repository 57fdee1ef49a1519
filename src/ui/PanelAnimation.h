#pragma once
#include "platform/anim/StateAnimator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

// The part of an authored animation that shows and hides a panel: its "show" and "hide" events
// switch the target on and off. It sits with the animator on an object that stays active, so the
// animation can bring in a panel that starts hidden.
class PanelAnimation : public zb::Component {
public:
    zb::Ref<zb::StateAnimator> animator;
    zb::Ref<zb::GameObject> target;

    void start() override;
    void onDestroy() override;

private:
    zb::Ref<zb::StateAnimator> listened_;
    zb::Event<const std::string&>::Id listener_ = 0;
};
