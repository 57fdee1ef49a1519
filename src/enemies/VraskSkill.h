#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace zb {
class AudioClip;
class AudioSource;
class Collider2D;
}  // namespace zb
class Enemies;

// The shot a ranged enemy throws. Shown, it hangs at the thrower's hand for a moment, then takes one
// look at the hero and flies straight there, bursting on the hero or the ground. It cannot hurt anyone
// while it hangs: that moment is the hero's warning.
class VraskSkill : public zb::Component {
public:
    static constexpr float kHoldSeconds = 1.5f;
    static constexpr float kSpeed = 18.0f;
    static constexpr float kImpactSeconds = 1.0f;

    zb::Ref<Enemies> parrent;
    // The object holding the shot, hidden once the burst has shown.
    zb::Ref<zb::GameObject> holder;
    zb::Ref<zb::GameObject> obj;
    zb::Ref<zb::GameObject> impact;
    zb::Vec3 posLeft{};
    zb::Vec3 posRight{};
    zb::Vec3 vecMove{};
    bool isMove = false;
    bool canCollide = false;
    zb::Ref<zb::AudioSource> _audio;
    std::shared_ptr<const zb::AudioClip> audio_loop;
    std::shared_ptr<const zb::AudioClip> audio_impact;

    void onEnable() override;
    void update() override;
    void onTriggerEnter2D(zb::Collider2D& other) override;

private:
    zb::Routine aimLater();
    zb::Routine hideLater();
    void aim();
    void setColliding(bool on);
    void playSound(const std::shared_ptr<const zb::AudioClip>& clip, bool looped);
};
