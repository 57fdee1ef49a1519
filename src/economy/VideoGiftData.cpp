/*
 * Moves a day's claims along one row of states: a claim closes its own entry and opens the
 * neighbour, and the query methods only read. Loading passes the stored row through the repair and
 * writes it back only if that changed something. Claims notify listeners first and save
 * afterwards.
 */
#include "economy/VideoGiftData.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

std::vector<int> VideoGiftData::freshStatus() {
    std::vector<int> s(kGiftCount, kLocked);
    s[0] = kClaimable;
    return s;
}

bool VideoGiftData::canReward(int id) const {
    return id >= 0 && id < static_cast<int>(status.size()) && status[static_cast<std::size_t>(id)] == kClaimable;
}

// Does not ask canReward; the caller must. Claiming id 2 turns 1, 1, 0, -1 into 1, 1, 1, 0.
void VideoGiftData::reward(int id) {
    if (id < 0 || id >= static_cast<int>(status.size())) return;
    const auto i = static_cast<std::size_t>(id);
    status[i] = kClaimed;
    if (i + 1 < status.size()) status[i + 1] = kClaimable;
    onChanged.raise();
    save();
}

bool VideoGiftData::haveAReward() const {
    return std::find(status.begin(), status.end(), kClaimable) != status.end();
}

void VideoGiftData::loadFromPref() {
    DataModel::loadFromPref();
    if (repairStatus()) save();
}

bool VideoGiftData::repairStatus() {
    if (status.size() == static_cast<std::size_t>(kGiftCount)) return false;
    zb::Log::error("VideoGiftData: status held " + std::to_string(status.size()) + " states instead of " +
                   std::to_string(kGiftCount) + "; missing ones are locked, extra ones dropped");
    // A stored 1, 1 grows to 1, 1, -1, -1, -1, -1, -1, and index 2 then becomes 0.
    status.resize(kGiftCount, kLocked);
    if (!haveAReward()) {
        // Claimed ones come first in a sound status: the first one not claimed is the next to watch.
        auto next = std::find_if(status.begin(), status.end(), [](int s) { return s != kClaimed; });
        if (next != status.end()) *next = kClaimable;
    }
    return true;
}
