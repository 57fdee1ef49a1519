#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/GameObject.h"

class Hero;

// The bridge between a hero's skeletal visual and the hero: the animation names of that hero, the
// punch, landing and spin boxes, and what each animation event does.
class HeroAnimationsControl : public zb::Component {
public:
    std::string idle = "idle";
    std::string move = "move";
    std::string punch1 = "punch1";
    std::string punch2 = "punch2";
    std::string punch3 = "punch3";
    std::string punchCombo = "punchCombo";
    std::string skill1 = "skill1";
    std::string skill2 = "skill2";
    std::string skill3 = "skill3";
    std::string skill4 = "skill4";
    std::string awk = "awk";
    std::string jump = "jump";
    std::string hit = "hit";
    std::string start = "start";
    std::string sortRotation = "sortRotation";
    std::string longRotation = "longRotation";
    std::string dead = "dead";
    std::string dash = "dash";
    zb::Ref<zb::GameObject> boxFake;
    zb::Ref<zb::GameObject> boxLand;
    zb::Ref<zb::GameObject> boxRotation;
    zb::Ref<Hero> hero;

    void playAnimation(const std::string& isName, bool isLoop);
    zb::SkeletonAnimation* skeleton() const { return skeleton_.get(); }
    // The animation events, as the skeleton raises them.
    void onEvent(const std::string& name);

    void awake() override;
    void onDestroy() override;

private:
    zb::Ref<zb::SkeletonAnimation> skeleton_;
    std::uint64_t subscription_ = 0;
};
