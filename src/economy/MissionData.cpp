#include "economy/MissionData.h"

#include "data/DataHolder.h"
#include "economy/MissionDefine.h"

void MissionData::initFirstTime() {
    if (const MissionDefine* define = definitions()) {
        missions.clear();
        for (const auto& m : define->missions) {
            MissionSave entry;
            entry.code = m.code;
            missions.push_back(entry);
        }
        return;
    }
    for (auto& m : missions) {
        m.done = 0;
        m.status = MissionSave::kInProgress;
    }
}

const MissionDefine* MissionData::definitions() const {
    if (define_) return define_.get();
    DataHolder* hub = DataHolder::Instance();
    return hub ? hub->missionDefine.get() : nullptr;
}

const Mission* MissionData::definitionOf(const std::string& code) const {
    const MissionDefine* define = definitions();
    return define ? define->getMission(code) : nullptr;
}

MissionSave* MissionData::getMission(const std::string& code) {
    for (auto& m : missions) {
        if (m.code == code) return &m;
    }
    return nullptr;
}

const MissionSave* MissionData::getMission(const std::string& code) const {
    return const_cast<MissionData*>(this)->getMission(code);
}

void MissionData::addDone(const Mission* mission, const std::string& code, int value) {
    MissionSave* entry = getMission(code);
    if (!entry) return;
    if (!mission) mission = definitionOf(code);
    const bool completed = entry->addDone(mission, value);
    if (completed && code != kCompleteAll) addDone(nullptr, kCompleteAll, 1);
    onChanged.raise();
    save();
}

bool MissionData::reward(const std::string& code) {
    MissionSave* entry = getMission(code);
    if (!entry || !entry->canReward(definitionOf(code))) return false;
    entry->status = MissionSave::kClaimed;
    onChanged.raise();
    save();
    return true;
}

int MissionData::countCanReward() const {
    int n = 0;
    for (const auto& m : missions) {
        if (m.canReward(definitionOf(m.code))) ++n;
    }
    return n;
}
