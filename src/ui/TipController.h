#pragma once
#include <array>
#include <string>
#include <utility>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

// A loading screen's tip: one drawn at random when it starts.
class TipController : public zb::Component {
public:
    static const std::array<std::string_view, 17> tips;

    // The loading screen is dark: pure blue, red and green words in a tip would barely show on it, so
    // a tip is shown with those names swapped for lighter tones of the same colours.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kReadableColours{{
        {"<color=blue>", "<color=#80a8ff>"}, {"<color=red>", "<color=#ff5c5c>"}, {"<color=green>", "<color=#33cc33>"}}};

    zb::Ref<zb::Text> contentTxt;

    void start() override;

    // The tip as the loading screen shows it.
    static std::string shown(std::string_view tip);
};
