#include "data/DataHolder.h"

#include "platform/core/Engine.h"

DataHolder* DataHolder::Instance() {
    if (auto* hub = instance_.get()) return hub;
    if (!zb::Engine::exists()) return nullptr;
    if (auto* found = zb::Engine::current().scenes().findObjectOfType<DataHolder>(true)) {
        instance_ = found->ref<DataHolder>();
        return found;
    }
    return nullptr;
}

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
