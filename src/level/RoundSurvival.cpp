/*
 * Builds a hidden round banner and puts a round number on it as one or two digit pictures. build()
 * fills the picture list and the two image references that onShow() later draws with; onShow()
 * changes the digits but does not activate the banner itself.
 */
#include "level/RoundSurvival.h"

#include "level/AutoDeactive.h"
#include "platform/core/Log.h"
#include "platform/ui/UiBuilder.h"
#include "ui/Palette.h"

void RoundSurvival::onShow(int num) {
    // Two digits is all the banner holds; a number it cannot draw leaves it as it was.
    if (num < 0 || num > 99 || nums.size() < 10) {
        zb::Log::error("round banner cannot show " + std::to_string(num));
        return;
    }
    shown = num;
    const auto digit = [this](int d) { return nums[static_cast<std::size_t>(d)]; };
    zb::Image* first = num1.get();
    zb::Image* second = num2.get();
    if (num > 9) {
        // For 47 the division gives picture 4 and the remainder picture 7.
        if (first) first->sprite = digit(num / 10);
        if (second) {
            second->sprite = digit(num % 10);
            // An earlier one-digit number may have hidden this image, so it is switched on again.
            second->gameObject().setActive(true);
        }
    } else {
        if (first) first->sprite = digit(num);
        if (second) second->gameObject().setActive(false);
    }
}

RoundSurvival& RoundSurvival::build(zb::Canvas& hud) {
    using zb::UiBuilder;
    using zb::UiPlace;
    auto& banner = UiBuilder::node(hud, "RoundSurvival", UiPlace::corner({0.5f, 0.0f}, 420, 120, 0, 150));
    UiBuilder::text(banner, "Title", UiPlace::at(0, 0, 240, 120), "ROUND", 54, SceneStyle::kGold);
    auto& round = banner.gameObject().addComponent<RoundSurvival>();
    // The list must be filled before the images below, which take their starting pictures from it.
    for (int d = 0; d < 10; ++d) round.nums.push_back("digit/round/" + std::to_string(d));
    round.num1 = UiBuilder::image(banner, "Num1", UiPlace::at(250, 10, 80, 100), round.nums[1]).ref<zb::Image>();
    round.num2 = UiBuilder::image(banner, "Num2", UiPlace::at(335, 10, 80, 100), round.nums[0]).ref<zb::Image>();
    banner.gameObject().addComponent<AutoDeactive>().after = kShownSeconds;
    banner.gameObject().setActive(false);
    return round;
}
