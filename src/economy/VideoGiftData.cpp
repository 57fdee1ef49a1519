#include "economy/VideoGiftData.h"

#include <algorithm>

std::vector<int> VideoGiftData::freshStatus() {
    std::vector<int> s(kGiftCount, kLocked);
    s[0] = kClaimable;
    return s;
}

bool VideoGiftData::canReward(int id) const {
    return id >= 0 && id < static_cast<int>(status.size()) && status[static_cast<std::size_t>(id)] == kClaimable;
}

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
