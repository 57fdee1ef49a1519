#include "data/DataHolder.h"

#include "platform/core/FindInstance.h"

DataHolder* DataHolder::Instance() { return zb::findInstance(instance_); }

void DataHolder::addLoadedFireBase(const std::string& /*status*/) { ++fireBaseLoaded; }

void DataHolder::restoreInitialValues() {
    selectedMap = 0;
    selectedlevel = 0;
    difficult = 0;
    watchedVideoAddStat = false;
    loadedPref = false;
    showUpgradeItem = false;
    showUpgradeSkill = false;
    totalFireBaseLoad = 6;
    fireBaseLoaded = 0;
    instance_.reset();
}
