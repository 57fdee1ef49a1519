#pragma once
#include <array>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

// A loading screen's tip: one drawn at random when it starts.
class TipController : public zb::Component {
public:
    static const std::array<std::string_view, 17> tips;

    zb::Ref<zb::Text> contentTxt;

    void start() override;
};
