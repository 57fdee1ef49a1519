/*
 * Keeps the red mark and its number in step with the mission and achievement records. Both change
 * events lead to setUI, which recounts from the hub instead of adjusting the old count, so a
 * repeated event does no harm.
 */
#include "economy/MissionNotifer.h"

#include <string>

#include "data/DataHolder.h"
#include "economy/AchievementData.h"
#include "economy/MissionData.h"

void MissionNotifer::awake() {
    Instance = ref<MissionNotifer>();
    // Progress and claims happen in levels and screens that know nothing of the badge.
    missionSub_ = MissionData::onChanged.subscribe([this] { setUI(); });
    achievementSub_ = AchievementData::onChanged.subscribe([this] { setUI(); });
}

void MissionNotifer::onDestroy() {
    // The callbacks hold a raw this pointer, so both must be removed before the object goes.
    MissionData::onChanged.unsubscribe(missionSub_);
    AchievementData::onChanged.unsubscribe(achievementSub_);
    // A newer notifier may have taken Instance in its own awake; that one is left in place.
    if (Instance.get() == this) Instance.reset();
}

int MissionNotifer::countClaimable() {
    DataHolder* hub = DataHolder::Instance();
    if (!hub) return 0;
    int n = 0;
    if (hub->missionData) n += hub->missionData->countCanReward();
    if (hub->achievementData) n += hub->achievementData->countCanReward();
    return n;
}

void MissionNotifer::setUI() {
    counter = countClaimable();
    showRedNote(counter > 0);
    if (zb::Text* t = counterTxt.get()) t->setText(std::to_string(counter));
}
