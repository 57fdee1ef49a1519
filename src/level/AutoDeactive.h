#pragma once
#include "platform/core/Component.h"

// Hides its own object: when an animation says so, or by itself `after` seconds after it was shown
// (0: only when told).
class AutoDeactive : public zb::Component {
public:
    float after = 0.0f;
    void deactive();
    void onEnable() override;

private:
    zb::Routine hideLater();
};
