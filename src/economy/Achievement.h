#pragma once
#include "economy/Mission.h"

// A lifelong achievement: a mission whose target and gift rise with every claimed step.
struct Achievement : Mission {
    int numberStep = 0;     // target increase per claimed step
    int giftValueStep = 0;  // gift amount increase per claimed step

    template <class V>
    void fields(V& v) {
        Mission::fields(v);
        v("numberStep", numberStep);
        v("giftValueStep", giftValueStep);
    }
};
