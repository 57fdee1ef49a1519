#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/PointerHandler.h"

namespace zb {

// A control that acts while it is held (attack, jump): it says when the pointer goes down on it and
// when that pointer goes up again, wherever it went meanwhile.
class HoldButton : public Component, public PointerHandler {
public:
    Event<> onPress;
    Event<> onRelease;
    bool held() const { return held_; }

    // Also what the keyboard, the auto player and tests use.
    void press();
    void release();

    void onPointerDown(const PointerEventData& e) override;
    void onPointerUp(const PointerEventData& e) override;
    void onDisable() override;

private:
    bool held_ = false;
};

}  // namespace zb
