#pragma once
#include <vector>

#include "hero/Set_number_show.h"
#include "platform/core/Component.h"

// Pops numbers over an actor. The displays are reused in turn, so a burst of hits shows as many
// numbers as there are displays, the oldest giving way first. A new number starts where the actor's
// numbers start; those still floating in the same column (this actor's, its critical hits' row,
// another actor's in the same spot) that it would cover are pushed up above it, and each new one drifts to the
// other side from the last, so a flurry reads as a column of separate numbers.
class ScoreEffect : public zb::Component {
public:
    std::vector<zb::Ref<Set_number_show>> txts;

    void showEffect(int num) { show(num, NumberColor::Normal); }
    void showEffectOneHit(int num) { show(num, NumberColor::Red); }
    void showEffectGreen(int num) { show(num, NumberColor::Green); }
    void showEffectGold(int num) { show(num, NumberColor::Gold); }
    void showEffectPink(int num) { show(num, NumberColor::Pink); }

    void show(int num, NumberColor color);

    // A new number starts this far to its side, in world units; numbers closer than a column's
    // width side to side are stacked.
    static constexpr float kSideStart = 0.15f;
    static constexpr float kColumnWidth = 1.2f;

private:
    void stackOver(Set_number_show& fresh);
    float side_ = 1.0f;
};
