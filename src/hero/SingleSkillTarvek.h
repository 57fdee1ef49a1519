#pragma once
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

class Hero;

// A skill's straight projectile: shown, it leaves its parent, flies the hero's way for 2 s, then goes
// back under its parent where it started.
class SingleSkillTarvek : public zb::Component {
public:
    static constexpr float kSpeed = 20.0f;
    static constexpr float kLife = 2.0f;
    zb::Ref<Hero> hero;

    void awake() override;
    void onEnable() override;
    void update() override;

private:
    zb::Routine comeBack();
    zb::Ref<zb::GameObject> parentObj_;
    zb::Vec3 localStart_{};
    float direction_ = 1.0f;
};
