#pragma once
#include <vector>

#include "hero/Set_number_show.h"
#include "platform/core/Component.h"

// Pops numbers over an actor. The displays are reused in turn, so a burst of hits shows as many
// numbers as there are displays, the oldest giving way first.
class ScoreEffect : public zb::Component {
public:
    std::vector<zb::Ref<Set_number_show>> txts;

    void showEffect(int num) { show(num, NumberColor::Normal); }
    void showEffectOneHit(int num) { show(num, NumberColor::Red); }
    void showEffectGreen(int num) { show(num, NumberColor::Green); }
    void showEffectGold(int num) { show(num, NumberColor::Gold); }
    void showEffectPink(int num) { show(num, NumberColor::Pink); }

    void show(int num, NumberColor color);
};
