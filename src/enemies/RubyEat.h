#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace zb {
class AudioSource;
class Collider2D;
}  // namespace zb
class Set_number_show;

// One ruby of the level's ruby pool: it appears where an enemy fell, in the air or on the ground,
// and is gone after a few seconds unless the hero takes it.
class RubyEat : public zb::Component {
public:
    static constexpr float kLifetime = 5.0f;
    static constexpr float kAirHeight = 2.8f;
    static constexpr float kGroundHeight = -0.3f;

    zb::Ref<zb::GameObject> eff;
    zb::Ref<zb::GameObject> effImpact;
    zb::Ref<zb::GameObject> _sprite;
    int value = 1;
    zb::Ref<Set_number_show> number;
    zb::Ref<zb::AudioSource> _audio;
    bool canEat = false;

    void OnReady(float posX);
    void onTriggerEnter2D(zb::Collider2D& other) override;
    void awake() override;

private:
    zb::Routine expire();
    zb::RoutineHandle expiry_;
    zb::Ref<zb::Collider2D> trigger_;
};
