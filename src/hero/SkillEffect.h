#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace zb {
class SkeletonAnimation;
}

// A skill's effect object: shown by the skill, it plays its own clip, whose events pulse its hit box
// (each pulse a fresh hit on whatever it covers) and finally hide the effect.
class SkillEffect : public zb::Component {
public:
    std::string clip;
    zb::Ref<zb::GameObject> box;
    // The box is a shot: each pulse throws it, and it comes back by itself.
    bool projectile = false;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void onEvent(const std::string& name);
    zb::Ref<zb::SkeletonAnimation> skeleton_;
    std::uint64_t subscription_ = 0;
};
