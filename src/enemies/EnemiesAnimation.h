#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/GameObject.h"

class Enemies;

// The bridge between an enemy's skeletal visual and its actor: animation names authored per kind,
// the two hit boxes the animation events switch, and the events themselves.
class EnemiesAnimation : public zb::Component {
public:
    std::string idle = "idle";
    std::string move = "move";
    std::string attack = "attack";
    std::string die = "die";
    std::string skill = "skill";
    std::string skill2 = "skill2";
    std::string skill3 = "skill3";
    std::string hit = "hit";
    zb::Ref<zb::GameObject> boxFake;
    zb::Ref<zb::GameObject> boxFakeSkill;
    zb::Ref<Enemies> parrent;

    // Starts an animation on the single track, replacing the current one.
    void playAnimation(const std::string& isName, bool isLoop);
    zb::SkeletonAnimation* skeleton() const { return skeleton_.get(); }

    void awake() override;
    void onDestroy() override;

private:
    void onEvent(const std::string& name);
    zb::Ref<zb::SkeletonAnimation> skeleton_;
    std::uint64_t subscription_ = 0;
};
