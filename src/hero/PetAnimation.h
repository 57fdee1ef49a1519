#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace zb {
class AudioSource;
class SkeletonAnimation;
}  // namespace zb

// The support creature: it flies in, then sweeps the arena once leftward and once rightward with a
// beam that hits every enemy it crosses, and leaves. It moves by moving its carrier (its parent).
class PetAnimation : public zb::Component {
public:
    static constexpr float kSweepSeconds = 5.0f;
    static constexpr float kSweepWait = 5.1f;

    std::string attack = "attack";
    std::string fly = "fly";
    zb::Ref<zb::GameObject> effect;
    zb::Ref<zb::GameObject> boxFake;  // tagged "Pet"
    // The level's doors, handed by whoever builds it: the sweeps start and end past them.
    zb::Ref<zb::GameObject> doorLeft;
    zb::Ref<zb::GameObject> doorRight;
    zb::Vec3 left{};
    zb::Vec3 right{};
    zb::Ref<zb::GameObject> bem;   // beam of the rightward pass
    zb::Ref<zb::GameObject> bem1;  // beam of the leftward pass
    zb::Ref<zb::AudioSource> _audioPet;
    zb::Ref<zb::AudioSource> _audioLaser;

    void playAnimationAttack();

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDestroy() override;

private:
    void onEvent(const std::string& name);
    zb::Transform& carrier() const;
    zb::Routine sweep();
    zb::Routine laserLater();
    zb::Ref<zb::SkeletonAnimation> skeleton_;
    std::uint64_t subscription_ = 0;
};
