#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace zb {
class SkeletonAnimation;
}

// The winged figure of a victory: the wings open once, then it keeps flying.
class WinWingFigure : public zb::Component {
public:
    zb::Ref<zb::SkeletonAnimation> skeleton;
    std::string wing = "wing";
    std::string fly = "fly";

    // Opens the wings; their "done" event turns it to the flying loop.
    void play();
    void onDestroy() override;

private:
    zb::Ref<zb::SkeletonAnimation> listened_;
    zb::Event<const std::string&>::Id listener_ = 0;
};
