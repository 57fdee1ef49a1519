#pragma once
#include <string>

struct Mission;

// A daily mission's progress for today.
struct MissionSave {
    static constexpr int kInProgress = -1;
    static constexpr int kClaimable = 0;
    static constexpr int kClaimed = 1;

    std::string code;
    int done = 0;  // never above the target
    int status = kInProgress;

    template <class V>
    void fields(V& v) {
        v("code", code);
        v("done", done);
        v("status", status);
    }

    // mission may be none: it is then looked up by code in the data hub's definitions. A mission
    // without a definition is never claimable and takes no progress.
    bool canReward(const Mission* mission) const;
    // Adds progress while in progress; at the target it is clamped and becomes claimable (reported
    // to analytics). True when this call completed the mission.
    bool addDone(const Mission* mission, int value);

    static const Mission* sharedDefinition(const std::string& code);
};
