#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class MissionSlot;

// The daily missions page: one row per entry of today's mission record, in the record's order with
// the claimable ones first when the page is drawn afresh.
class MissionWrapper : public zb::Component {
public:
    // The rows the scene made, at least one per entry of the record.
    std::vector<zb::Ref<MissionSlot>> slots;

    // Binds row i to the record's i-th entry and draws every row, claimable ones first. Entries with
    // no mission behind them (a stored record older than the game's missions) get no row.
    void open();
    // Redraws every bound row where it stands.
    void redraw();
    // Rows bound to a mission.
    int shownSlots() const { return bound_; }

private:
    int bound_ = 0;
};
