/*
 * Turns a stored step index and lifelong count into the current target, gift, text and claim state
 * of one achievement. Targets and gifts are derived on each call from the definition and curStep,
 * so a claim only has to raise curStep to move both on. addDone makes the status claimable once
 * the count reaches the target; claim pays, advances, then settles the status for the new step. A
 * null definition is looked up by code through resolve.
 */
#include "economy/AchievementSave.h"

#include <algorithm>
#include <limits>

#include "economy/AchievementDefine.h"
#include "economy/EconomyLinks.h"
#include "services/YFireBaseAnalytic.h"

const Achievement* AchievementSave::sharedDefinition(const std::string& code) {
    const EconomyLinks* links = EconomyLinks::installed;
    const AchievementDefine* define = links ? links->achievements() : nullptr;
    return define ? define->getAchievement(code) : nullptr;
}

namespace {
// A stored step count is outside input: the target and gift it makes saturate instead of wrapping.
int stepped(int base, int step, int count) {
    // Widened before multiplying, so the product cannot overflow. A base of 10 with step 5 and
    // count 3 gives 25.
    const long long v = static_cast<long long>(base) + static_cast<long long>(step) * count;
    return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

const Achievement* AchievementSave::resolve(const Achievement* achievement) const {
    return achievement ? achievement : sharedDefinition(code);
}

int AchievementSave::getCurNumber(const Achievement* achievement) const {
    const Achievement* a = resolve(achievement);
    return a ? stepped(a->number, a->numberStep, curStep) : 0;
}

Gift AchievementSave::getCurGift(const Achievement* achievement) const {
    const Achievement* a = resolve(achievement);
    if (!a) return {};
    Gift g;
    g.code = a->gift.code;
    g.type = a->gift.type;
    g.number = stepped(a->gift.number, a->giftValueStep, curStep);
    return g;
}

std::string AchievementSave::getCurDetail(const Achievement* achievement) const {
    const Achievement* a = resolve(achievement);
    if (!a) return {};
    // The stored level counts from 0; the player reads levels from 1.
    const int shown = getCurNumber(a) + (code == kReachLevel ? 1 : 0);
    return Mission::replaceValue(a->detail, shown);
}

float AchievementSave::getCurProcessFloat(const Achievement* achievement) const {
    const int target = getCurNumber(achievement);
    // Guards the division. The result is not capped: 30 done toward 20 gives 1.5.
    if (target <= 0) return 0.0f;
    return static_cast<float>(done) / static_cast<float>(target);
}

std::string AchievementSave::getCurProcessString(const Achievement* achievement) const {
    return std::to_string(done) + "/" + std::to_string(getCurNumber(achievement));
}

bool AchievementSave::canReward(const Achievement* achievement) const {
    const Achievement* a = resolve(achievement);
    if (!a) return false;
    return done >= getCurNumber(a) && status != kClaimed;
}

void AchievementSave::addDone(const Achievement* achievement, int value) {
    const Achievement* a = resolve(achievement);
    if (!a) return;
    const int target = getCurNumber(a);
    done = stepped(done, value, 1);
    if (target > done) return;
    // Reported only on the change to claimable, so more progress on a step still waiting for its
    // claim sends nothing.
    if (status != kClaimable) {
        if (auto* analytic = YFireBaseAnalytic::THIS.get()) {
            analytic->AnalyticCompletedAchie(code + "_" + std::to_string(curStep));
        }
    }
    status = kClaimable;
}

bool AchievementSave::reward(const Achievement* achievement) { return claim(achievement, EconomyLinks::installed); }

bool AchievementSave::reward(const Achievement* achievement, const RewardWallet& to) { return claim(achievement, &to); }

bool AchievementSave::claim(const Achievement* achievement, const RewardWallet* to) {
    const Achievement* a = resolve(achievement);
    if (!a || !canReward(a)) return false;
    // The gift depends on curStep, so it is paid before the step advances.
    if (to) getCurGift(a).reward(*to);
    curStep = stepped(curStep, 1, 1);
    // With targets 10, 20, 30 and 25 done, the first claim leaves the step for 20 claimable, and
    // the second marks the record claimed until addDone reaches 30.
    if (!canReward(a)) status = kClaimed;
    return true;
}
