#pragma once
#include <array>
#include <memory>

#include "platform/core/GameObject.h"

namespace zb {
class AudioClip;
}
class HeroAnimationsControl;

// What one hero looks and sounds like in a fight: its visual's animation bridge, its four skill
// effects (each carrying its hit boxes) and its clips.
struct HeroPresentation {
    zb::Ref<HeroAnimationsControl> bridge;
    // fakeMutilAtt, fakeSkill3, fakeKoruna, fakeCircle of this hero.
    std::array<zb::Ref<zb::GameObject>, 4> skills;
    std::shared_ptr<const zb::AudioClip> skill1, skill2, skill3, skill4, attack, jump, rotationSort, combo, hit1,
        hit2, hit3, die, awk;
};

// The two heroes' presentation sets; the hero picks one by the selected hero when it is made.
struct AutoSelectt {
    HeroPresentation Brakkon;
    HeroPresentation PrincessDark;
};
