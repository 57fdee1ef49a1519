/*
 * Fits the mission record onto a fixed set of rows. open picks the entries that have a definition,
 * hides spare rows, orders the rest and binds them; redraw later refreshes the bound rows without
 * moving them. bound_ carries the number of rows in use from one to the other.
 */
#include "economy/MissionWrapper.h"

#include <algorithm>
#include <string>

#include "data/DataHolder.h"
#include "economy/MissionData.h"
#include "economy/MissionSlot.h"
#include "platform/core/Log.h"

void MissionWrapper::open() {
    DataHolder* hub = DataHolder::Instance();
    MissionData* data = hub ? hub->missionData.get() : nullptr;
    std::vector<std::string> codes;
    if (data) {
        for (const auto& entry : data->missions) {
            if (data->definitionOf(entry.code)) {
                codes.push_back(entry.code);
            } else {
                zb::Log::error("missions screen: no mission \"" + entry.code + "\", no row");
            }
        }
    }
    if (codes.size() > slots.size()) {
        zb::Log::error("missions screen: " + std::to_string(codes.size()) + " missions for " +
                       std::to_string(slots.size()) + " rows");
    }
    // Seven codes on five rows show the first five; three codes on five rows leave two hidden.
    const std::size_t shown = std::min(codes.size(), slots.size());
    bound_ = static_cast<int>(shown);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (MissionSlot* slot = slots[i].get()) slot->gameObject().setActive(i < shown);
    }
    // The record's order first, then, from the last row up, each claimable row to the top: the
    // claimable ones lead in the record's order and the rest follow in theirs.
    for (std::size_t i = slots.size(); i-- > 0;) {
        if (MissionSlot* slot = slots[i].get()) slot->transform().setAsFirstSibling();
    }
    // With A, B, C in the record and B and C claimable, C moves up first (C, A, B), then B (B, C,
    // A).
    for (std::size_t i = shown; i-- > 0;) {
        if (MissionSlot* slot = slots[i].get()) slot->init(codes[i], ref<MissionWrapper>());
    }
}

void MissionWrapper::redraw() {
    // Rows past bound_ may still carry a code from an earlier open, so they are skipped.
    for (int i = 0; i < bound_ && i < static_cast<int>(slots.size()); ++i) {
        if (MissionSlot* slot = slots[static_cast<std::size_t>(i)].get()) slot->setUI(false);
    }
}
