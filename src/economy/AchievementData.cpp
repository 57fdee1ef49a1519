/*
 * Keeps the saved progress of the achievements, joined to their authored definitions by code.
 * Progress and claims both find the entry, change it, raise onChanged and then save, while loading
 * first repairs the entries against the definitions. The definitions are looked up at each use, so
 * the record also works while none are at hand.
 */
#include "economy/AchievementData.h"

#include <algorithm>

#include "economy/AchievementDefine.h"
#include "economy/ProgressBook.h"
#include "platform/core/Log.h"

void AchievementData::initFirstTime() {
    if (const AchievementDefine* define = definitions()) {
        achievements.clear();
        for (const auto& a : define->achievements) {
            AchievementSave entry;
            entry.code = a.code;
            achievements.push_back(entry);
        }
        return;
    }
    // Without definitions the list of codes cannot be rebuilt, so the existing entries are kept
    // and only their progress is cleared.
    for (auto& a : achievements) {
        a.curStep = 0;
        a.done = 0;
        a.status = AchievementSave::kInProgress;
    }
}

const AchievementDefine* AchievementData::definitions() const {
    // A bound set wins even when the hub has its own.
    if (define_) return define_.get();
    const EconomyLinks* l = links();
    return l ? l->achievements() : nullptr;
}

const Achievement* AchievementData::definitionOf(const std::string& code) const {
    const AchievementDefine* define = definitions();
    return define ? define->getAchievement(code) : nullptr;
}

AchievementSave* AchievementData::getAchievementSave(const std::string& code) {
    return progressbook::find(achievements, code);
}

const AchievementSave* AchievementData::getAchievementSave(const std::string& code) const {
    // The cast is harmless because the other overload only searches the list.
    return const_cast<AchievementData*>(this)->getAchievementSave(code);
}

void AchievementData::addDone(const Achievement* achievement, const std::string& code, int value) {
    AchievementSave* entry = getAchievementSave(code);
    if (!entry) return;
    // The definition may still be null here, when the code has an entry but no achievement defines
    // it.
    entry->addDone(achievement ? achievement : definitionOf(code), value);
    onChanged.raise();
    save();
}

std::optional<Gift> AchievementData::reward(const Achievement& achievement) {
    AchievementSave* entry = getAchievementSave(achievement.code);
    if (!entry) return std::nullopt;
    // Read before the claim, since the gift grows with each claimed step: afterwards the entry
    // would give the next step's amount, not the one paid.
    const Gift paid = entry->getCurGift(&achievement);
    const EconomyLinks* l = links();
    // A refused claim leaves before the event and the save.
    if (!(l ? entry->reward(&achievement, *l) : entry->reward(&achievement))) return std::nullopt;
    onChanged.raise();
    save();
    return paid;
}

int AchievementData::countCanReward() const {
    return progressbook::claimable(achievements, [this](const std::string& code) { return definitionOf(code); });
}

void AchievementData::loadFromPref() {
    DataModel::loadFromPref();
    matchDefinitions();
}

void AchievementData::matchDefinitions() {
    const AchievementDefine* define = definitions();
    if (!define) return;
    // The callback repairs one entry and returns whether it changed it, so that a corrected step
    // also leads to the save below.
    const bool changed = progressbook::match(achievements, define->achievements, "achievement record",
                                             [](AchievementSave& entry) {
                                                 if (entry.curStep >= 0) return false;
                                                 zb::Log::error("achievement record: step " +
                                                                std::to_string(entry.curStep) + " of \"" +
                                                                entry.code + "\" back to 0");
                                                 entry.curStep = 0;
                                                 return true;
                                             });
    if (changed) save();
}
