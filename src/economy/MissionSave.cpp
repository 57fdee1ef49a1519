#include "economy/MissionSave.h"

#include "data/DataHolder.h"
#include "economy/MissionDefine.h"
#include "services/YFireBaseAnalytic.h"

const Mission* MissionSave::definitionFromHub(const std::string& code) {
    DataHolder* hub = DataHolder::Instance();
    if (!hub || !hub->missionDefine) return nullptr;
    return hub->missionDefine->getMission(code);
}

bool MissionSave::canReward(const Mission* mission) const {
    if (!mission) mission = definitionFromHub(code);
    if (!mission) return false;
    return done >= mission->number && status != kClaimed;
}

bool MissionSave::addDone(const Mission* mission, int value) {
    if (status != kInProgress) return false;
    if (!mission) mission = definitionFromHub(code);
    if (!mission) return false;
    done += value;
    if (done < mission->number) return false;
    done = mission->number;
    status = kClaimable;
    if (auto* analytic = YFireBaseAnalytic::THIS.get()) analytic->AnalyticCompletedMission(code);
    return true;
}
