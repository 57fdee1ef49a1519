#include "economy/AchievementData.h"

#include <algorithm>

#include "economy/AchievementDefine.h"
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
    for (auto& a : achievements) {
        a.curStep = 0;
        a.done = 0;
        a.status = AchievementSave::kInProgress;
    }
}

const AchievementDefine* AchievementData::definitions() const {
    if (define_) return define_.get();
    const EconomyLinks* l = links();
    return l ? l->achievements() : nullptr;
}

const Achievement* AchievementData::definitionOf(const std::string& code) const {
    const AchievementDefine* define = definitions();
    return define ? define->getAchievement(code) : nullptr;
}

AchievementSave* AchievementData::getAchievementSave(const std::string& code) {
    for (auto& a : achievements) {
        if (a.code == code) return &a;
    }
    return nullptr;
}

const AchievementSave* AchievementData::getAchievementSave(const std::string& code) const {
    return const_cast<AchievementData*>(this)->getAchievementSave(code);
}

void AchievementData::addDone(const Achievement* achievement, const std::string& code, int value) {
    AchievementSave* entry = getAchievementSave(code);
    if (!entry) return;
    entry->addDone(achievement ? achievement : definitionOf(code), value);
    onChanged.raise();
    save();
}

std::optional<Gift> AchievementData::reward(const Achievement& achievement) {
    AchievementSave* entry = getAchievementSave(achievement.code);
    if (!entry) return std::nullopt;
    const Gift paid = entry->getCurGift(&achievement);
    if (!entry->reward(&achievement)) return std::nullopt;
    onChanged.raise();
    save();
    return paid;
}

int AchievementData::countCanReward() const {
    int n = 0;
    for (const auto& a : achievements) {
        if (a.canReward(definitionOf(a.code))) ++n;
    }
    return n;
}

void AchievementData::loadFromPref() {
    DataModel::loadFromPref();
    matchDefinitions();
}

void AchievementData::matchDefinitions() {
    const AchievementDefine* define = definitions();
    if (!define) return;
    bool changed = false;
    std::vector<AchievementSave> kept;
    auto held = [&kept](const std::string& code) {
        return std::any_of(kept.begin(), kept.end(), [&](const AchievementSave& k) { return k.code == code; });
    };
    for (auto& entry : achievements) {
        if (held(entry.code)) {
            zb::Log::error("achievement record: a second entry of \"" + entry.code + "\" dropped");
            changed = true;
            continue;
        }
        if (entry.curStep < 0) {
            zb::Log::error("achievement record: step " + std::to_string(entry.curStep) + " of \"" + entry.code +
                           "\" back to 0");
            entry.curStep = 0;
            changed = true;
        }
        kept.push_back(std::move(entry));
    }
    for (const auto& a : define->achievements) {
        if (held(a.code)) continue;
        zb::Log::error("achievement record: no entry of \"" + a.code + "\", a fresh one added");
        AchievementSave entry;
        entry.code = a.code;
        kept.push_back(entry);
        changed = true;
    }
    achievements = std::move(kept);
    if (changed) save();
}
