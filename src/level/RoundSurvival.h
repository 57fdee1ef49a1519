#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace zb {
class Canvas;
class Image;
}  // namespace zb

// The survival round banner: "ROUND" and the round number in two digit pictures.
class RoundSurvival : public zb::Component {
public:
    // How long the banner stays up once shown.
    static constexpr float kShownSeconds = 2.0f;

    zb::Ref<zb::Image> num1;
    zb::Ref<zb::Image> num2;
    // The ten digit pictures, index = digit.
    std::vector<std::string> nums;
    // The number the banner last showed: the round being fought (0 before the first).
    int shown = 0;

    // Two digits from 10 on, one below; rounds are numbered up to 99.
    void onShow(int num);

    // The banner in the fight HUD, hidden until the level controller shows it (its `roundAnim`).
    static RoundSurvival& build(zb::Canvas& hud);
};
