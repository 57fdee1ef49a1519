#pragma once
#include <string>

#include "economy/Gift.h"

struct Achievement;
class RewardWallet;

// Progress on one achievement: steps claimed so far and the lifelong count of its code.
struct AchievementSave {
    static constexpr int kInProgress = -1;
    static constexpr int kClaimable = 0;
    static constexpr int kClaimed = 1;  // claimed, waiting for the next step's target
    static constexpr const char* kReachLevel = "REACH-LEVEL";

    std::string code;
    int curStep = 0;
    int done = 0;  // not clamped: progress beyond a step counts toward the next
    int status = kInProgress;

    template <class V>
    void fields(V& v) {
        v("code", code);
        v("curStep", curStep);
        v("done", done);
        v("status", status);
    }

    // Each takes the definition, or none to look it up by code in the data hub's definitions. An
    // achievement without a definition has target 0, is never claimable and takes no progress.
    int getCurNumber(const Achievement* achievement) const;
    Gift getCurGift(const Achievement* achievement) const;
    std::string getCurDetail(const Achievement* achievement) const;
    float getCurProcessFloat(const Achievement* achievement) const;
    std::string getCurProcessString(const Achievement* achievement) const;
    bool canReward(const Achievement* achievement) const;
    void addDone(const Achievement* achievement, int value);
    // Pays the current step's gift and moves to the next step, which stays claimable when the
    // progress already reaches it. Refused (nothing paid, false) when the step is not claimable.
    bool reward(const Achievement* achievement);
    // The same, paying into that wallet and inventory.
    bool reward(const Achievement* achievement, const RewardWallet& to);

    static const Achievement* sharedDefinition(const std::string& code);

private:
    const Achievement* resolve(const Achievement* achievement) const;
    bool claim(const Achievement* achievement, const RewardWallet* to);
};
