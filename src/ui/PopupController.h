#pragma once
#include "platform/anim/StateAnimator.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"

// A generic panel: announces its showing and hiding, hides itself with the "Hide" animation, whose
// end calls disablePanel to take its parent down.
class PopupController : public zb::Component {
public:
    zb::Event<> enableEvent;
    zb::Event<> disableEvent;

    zb::Ref<zb::StateAnimator> anim;
    zb::Ref<zb::GameObject> parentObject;

    void onEnable() override;
    void onDisable() override;
    void start() override;

    void disable();
    void disablePanel();
};
