#pragma once
#include <vector>

#include "data/DataModel.h"
#include "platform/core/Event.h"

// Today's video gifts: each needs a watched rewarded video, and only the one after the last claimed
// can be claimed. Reset every day.
class VideoGiftData : public Record<VideoGiftData> {
public:
    static constexpr const char* kTypeName = "VideoGiftData";
    static constexpr const char* kDefaultStr = "Main";
    static constexpr int kGiftCount = 7;
    static constexpr int kLocked = -1;
    static constexpr int kClaimable = 0;
    static constexpr int kClaimed = 1;

    // Raised after a claim, when what the video badge shows may have changed.
    static inline zb::Event<> onChanged;

    std::vector<int> status = freshStatus();

    VideoGiftData() { str = kDefaultStr; }

    template <class V>
    void fields(V& v) {
        v("status", status);
    }

    // Only the first gift open.
    void initFirstTime() override { status = freshStatus(); }
    void loadFromFireBase() override { remoteNotSupported(); }
    // Repairs a stored status of the wrong length before anyone indexes it (see repairStatus).
    void loadFromPref() override;

    // Seven states again: missing ones locked, extra ones dropped, and the gift after the last claimed
    // one open when nothing is, so a repaired day still lets the player go on. Logged; true when
    // anything changed.
    bool repairStatus();

    bool canReward(int id) const;
    // Marks gift id claimed and opens the next one; saves. An id outside the gifts changes nothing.
    void reward(int id);
    bool haveAReward() const;

    static std::vector<int> freshStatus();
};
