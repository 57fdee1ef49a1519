/*
 * Keeps one saved record per mission, tied by code to its definition, which holds the target.
 * addDone and reward change a record, then raise onChanged and save, so listeners always see the
 * new state. Loading runs matchDefinitions to bring stored records into line with the current
 * definitions.
 */
#include "economy/MissionData.h"

#include <algorithm>

#include "economy/MissionDefine.h"
#include "economy/ProgressBook.h"
#include "platform/core/Log.h"

// With definitions the list is rebuilt as one fresh record per mission. Without them the known
// codes are kept and only their progress and status are reset.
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
    // A definition set directly on this object wins over the linked one.
    if (define_) return define_.get();
    const EconomyLinks* l = links();
    return l ? l->missions() : nullptr;
}

const Mission* MissionData::definitionOf(const std::string& code) const {
    const MissionDefine* define = definitions();
    return define ? define->getMission(code) : nullptr;
}

MissionSave* MissionData::getMission(const std::string& code) { return progressbook::find(missions, code); }

const MissionSave* MissionData::getMission(const std::string& code) const {
    return const_cast<MissionData*>(this)->getMission(code);
}

// A code without a record is ignored, with no event and no save. mission may be null, and is then
// looked up by code.
void MissionData::addDone(const Mission* mission, const std::string& code, int value) {
    MissionSave* entry = getMission(code);
    if (!entry) return;
    if (!mission) mission = definitionOf(code);
    const bool completed = entry->addDone(mission, value);
    // A completed mission also counts one towards kCompleteAll through a nested call, which raises
    // and saves on its own. The code test stops that mission from counting itself.
    if (completed && code != kCompleteAll) addDone(nullptr, kCompleteAll, 1);
    onChanged.raise();
    save();
}

// Only marks the record as claimed; paying the gift is left to the caller, on true.
bool MissionData::reward(const std::string& code) {
    MissionSave* entry = getMission(code);
    if (!entry || !entry->canReward(definitionOf(code))) return false;
    entry->status = MissionSave::kClaimed;
    onChanged.raise();
    save();
    return true;
}

int MissionData::countCanReward() const {
    return progressbook::claimable(missions, [this](const std::string& code) { return definitionOf(code); });
}

void MissionData::loadFromPref() {
    DataModel::loadFromPref();
    matchDefinitions();
}

void MissionData::matchDefinitions() {
    const MissionDefine* define = definitions();
    if (!define) return;
    const bool changed = progressbook::match(missions, define->missions, "mission record", [define](MissionSave& entry) {
        const Mission* m = define->getMission(entry.code);
        if (!m) return false;
        // If a target drops from 20 to 10, a stored 12 becomes 10. Targets must not be negative,
        // since std::clamp needs its low bound not above its high one.
        const int clamped = std::clamp(entry.done, 0, m->number);
        if (clamped == entry.done) return false;
        zb::Log::error("mission record: progress of \"" + entry.code + "\" " + std::to_string(entry.done) +
                       " kept to " + std::to_string(clamped));
        entry.done = clamped;
        return true;
    });
    // Written back only when something was corrected, so an ordinary load causes no save here.
    if (changed) save();
}
