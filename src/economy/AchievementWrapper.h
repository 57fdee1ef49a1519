#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class AchievementSlot;

// The achievements page: one row per achievement definition, claimable ones first when the page is
// drawn afresh.
class AchievementWrapper : public zb::Component {
public:
    // The rows the scene made, at least one per definition.
    std::vector<zb::Ref<AchievementSlot>> slots;

    // Binds row i to the i-th definition and draws every row, claimable ones first.
    void open();
    // Redraws every bound row where it stands.
    void redraw();
    int shownSlots() const { return bound_; }

private:
    int bound_ = 0;
};
