#pragma once
#include "platform/core/Component.h"

namespace zb {
class Image;
class Text;
}  // namespace zb

// A skill button's cooldown: a dark overlay sweeping from full to empty with the seconds left on it.
// The level controller starts a cooldown by setting `timeCount` to 0 and accepts a press only while
// `isActive` and `ratio` is exactly 0.
class ButtonTimeCountDown : public zb::Component {
public:
    float timeCount = 0.0f;
    float time = 0.0f;
    zb::Ref<zb::Image> img;
    float ratio = 0.0f;
    zb::Ref<zb::Text> txt;
    float timeShow = 0.0f;
    bool isActive = false;

    void start() override;
    void update() override;

private:
    // The tenths of a second on the label, signed, while it may show a number. The label is
    // formatted again only when they change, and blanked once when the cooldown ends.
    double shownTenths_ = 0.0;
    bool labelShown_ = true;
};
