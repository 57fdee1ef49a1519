/*
 * Moves one stored mission from in progress to claimable and decides whether its gift can be
 * claimed; both use the caller's definition or fall back on the shared one.
 */
#include "economy/MissionSave.h"

#include "data/CustomInt.h"
#include "economy/EconomyLinks.h"
#include "economy/MissionDefine.h"
#include "services/YFireBaseAnalytic.h"

const Mission* MissionSave::sharedDefinition(const std::string& code) {
    const EconomyLinks* links = EconomyLinks::installed;
    const MissionDefine* define = links ? links->missions() : nullptr;
    return define ? define->getMission(code) : nullptr;
}

bool MissionSave::canReward(const Mission* mission) const {
    if (!mission) mission = sharedDefinition(code);
    if (!mission) return false;
    // Judged by done rather than by kClaimable: 5 of 5 can be claimed unless the status is already
    // kClaimed.
    return done >= mission->number && status != kClaimed;
}

bool MissionSave::addDone(const Mission* mission, int value) {
    if (status != kInProgress) return false;
    if (!mission) mission = sharedDefinition(code);
    if (!mission) return false;
    done = CustomInt::add(done, value);
    if (done < mission->number) return false;
    // A sum of 7 against a target of 5 is stored as 5. The new status makes later calls return at
    // the top, so completion is reported once.
    done = mission->number;
    status = kClaimable;
    if (auto* analytic = YFireBaseAnalytic::THIS.get()) analytic->AnalyticCompletedMission(code);
    return true;
}
